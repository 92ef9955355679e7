// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript table of an editor the application opened, with the cell
// editors and the player the launch installs: closing while typing, clicks
// that move the player, Return and the undo history, rows made editable from
// the menu, dropped subtitle files, the waveform panel and the arrow keys
// beside the waveform, and Ctrl+V in a cell editor and on the table.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "support/WholeTexts.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "access/FilePermissionFixWin.h"
#include "app/AppEditorWin.h"
#include "data/REditorHistory.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "docmodes/views/QuickSubtitleEditorView.h"
#include "editor/EditorPlayer.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TableRightContextMenu.h"
#include "editor/views/TaskEditorView.h"
#include "editor/windows/CellEditors.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/EditorBottomWaveformView.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "waveform/EditorWaveform.h"
#include "waveform/views/WaveformCanvas.h"
#include "waveform/views/WaveformEnergyView.h"
#include "waveform/views/WaveformToolbar.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QToolButton>

namespace {

// The window's own player, with the positions the editor seeks it to noted
// (the test's X server has no sound device, so the player cannot be asked
// where it stands).
class SeekNotingPlayer final : public EditorPlayer {
public:
    explicit SeekNotingPlayer(MPlayerViewModel& player) : m_real(player) {}
    QList<double> seeks;

    MPlayState playbackState() const override { return m_real.playbackState(); }
    CoverType mediaCover() const override { return m_real.mediaCover(); }
    bool isOpeningFile() const override { return m_real.isOpeningFile(); }
    qint64 shownSubtitleTrack() const override { return m_real.shownSubtitleTrack(); }
    double videoViewWidth() const override { return m_real.videoViewWidth(); }
    double videoViewHeight() const override { return m_real.videoViewHeight(); }
    void markSeekAsManual(bool manual) override { m_real.markSeekAsManual(manual); }
    void seekPlayerTo(double seconds) override {
        seeks.append(seconds);
        m_real.seekPlayerTo(seconds);
    }
    void toggleCorePause() override { m_real.toggleCorePause(); }
    void togglePlayPauseFromEditor() override { m_real.togglePlayPauseFromEditor(); }
    void resumeFromPause() override { m_real.resumeFromPause(); }
    void applyPlaybackSpeed(double speed) override { m_real.applyPlaybackSpeed(speed); }
    void reloadProjectSubtitleTrack() override { m_real.reloadProjectSubtitleTrack(); }

private:
    MPlayerEditorPlayer m_real;
};

class EditorTableTest : public AppSessionTest {
protected:
    void TearDown() override {
        if (m_player && editor())
            editor()->attachPlayer(nullptr); // the noting player goes with the test
        if (!m_project.isEmpty() && session().mainWindow().tabHost()->page(m_project))
            session().mainWindow().tabHost()->closePage(m_project);
        (void)QTest::qWaitFor([this] { return window() == nullptr; }, 3000);
    }

    // Notes the seeks the editor sends to its window's player.
    SeekNotingPlayer& notePlayerSeeks() {
        m_player = std::make_unique<SeekNotingPlayer>(*window()->session().player());
        editor()->attachPlayer(m_player.get());
        return *m_player;
    }

    // A transcribed project of the test's own, open in the main window's tabs.
    ProjectEditorWin* openEditor(const QString& name, const std::function<void(RProject&)>& adjust = {}) {
        m_project = addTranscribedProject(name);
        if (adjust)
            ObjectStore::write([&](WriteTxn& txn) { txn.modify<RProject>(m_project, adjust); });
        return openProjectEditor(m_project + QStringLiteral("-task"));
    }
    // The editor of the project m_project names, on that task.
    ProjectEditorWin* openProjectEditor(const QString& taskId) {
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(taskId);
        EXPECT_TRUE(project && task);
        if (!project || !task)
            return nullptr;
        // The first run's welcome window (the launch is settled with it
        // shown) and the like would keep the focus.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        session().mainWindow().showNormal();
        session().mainWindow().raise();
        session().mainWindow().activateWindow();
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([this] { return window() != nullptr; }, 30000));
        ProjectEditorWin* win = window();
        if (!win)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowActive(win->window(), kWindowWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([this] { return table() && table()->isVisible(); }, 30000));
        QTest::qWait(100);
        return win;
    }

    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const { return window() ? window()->session().taskEditor() : nullptr; }
    TaskEditorView* column() const { return window() ? window()->findChild<TaskEditorView*>() : nullptr; }
    SubtitleTableView* table() const { return column() ? column()->table() : nullptr; }

    QList<RSubtitle> rows() const { return editor()->sortedRows(); }
    static RSubtitle stored(qint64 id) { return ObjectStore::object<RSubtitle>(id).value_or(RSubtitle{}); }

    // A subtitle file added as a person adds it, once its project holds the rows.
    std::optional<RProject> addedSubtitleFile(const QString& path) {
        session().shell().addLocations({QUrl::fromLocalFile(path)});
        const QString name = QFileInfo(path).fileName();
        std::optional<RProject> project;
        (void)QTest::qWaitFor(
            [&] {
                for (const RProject& p :
                     ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), name)))
                    if (p.state == ProjectState::finished && p.latestTask.key())
                        project = p;
                return project.has_value();
            },
            60000);
        return project;
    }

    QPoint cellCentre(qint64 rowId) const { return table()->visualRect(table()->indexOfRow(rowId)).center(); }

    // Double-clicks the row's text and waits for its text field to hold the focus.
    RowTextField* openTextField(qint64 rowId) {
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(rowId));
        RowTextField* field = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                field = focusedTextField();
                return field && field->rowId() == rowId;
            },
            3000);
        if (!field)
            ADD_FAILURE() << "editable " << stored(rowId).editable << " editor open "
                          << table()->isPersistentEditorOpen(table()->indexOfRow(rowId)) << " focus "
                          << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                          : "none")
                          << " active "
                          << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                           : "none");
        return field;
    }

    // The inspector's quick row editor, once it shows what `holds` asks for.
    QuickSubtitleEditorView* showQuickEditor(const std::function<bool(const QString&)>& holds, int ms = 15000) {
        editor()->inspectorView = InspectorViewObject::quickEditor;
        emit editor()->changed();
        QuickSubtitleEditorView* quick = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                quick = window()->findChild<QuickSubtitleEditorView*>();
                return quick && holds(quick->textBox()->toPlainText());
            },
            ms);
        return quick && holds(quick->textBox()->toPlainText()) ? quick : nullptr;
    }

    static RowTextField* focusedTextField() { return qobject_cast<RowTextField*>(QApplication::focusWidget()); }

    static QList<REditorHistory> history(qint64 rowId) {
        QList<REditorHistory> entries;
        for (const REditorHistory& entry : ObjectStore::objects<REditorHistory>())
            if (entry.stId == rowId)
                entries.append(entry);
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.cursor < b.cursor; });
        return entries;
    }

    QString m_project;
    // The desktop's alerts (no sleep prevention on the test's X server) are
    // answered as they come.
    ModalCloser m_alerts{true};
    std::unique_ptr<SeekNotingPlayer> m_player;
};

// Closing the editor, or taking its table column away, while a row's text
// field holds the focus: the field's last report reaches no half-destroyed
// view, and what was typed is kept with its undo step.
TEST_F(EditorTableTest, ClosingWhileTypingInACellKeepsTheTextAndDoesNotCrash) {
    struct Case {
        const char* name;
        bool closeWindow; // else the column alone is deleted
    };
    for (const Case& c : {Case{"typing-close-window", true}, Case{"typing-delete-column", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openEditor(QString::fromLatin1(c.name)), nullptr);
        const RSubtitle row = rows().first();
        RowTextField* field = openTextField(row.id);
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, QStringLiteral(" again"));
        ASSERT_EQ(stored(row.id).text, row.text + QStringLiteral(" again"));
        QPointer<QWidget> gone = c.closeWindow ? static_cast<QWidget*>(window()) : static_cast<QWidget*>(column());
        if (c.closeWindow)
            session().mainWindow().tabHost()->closePage(m_project);
        else
            delete column();
        (void)QTest::qWaitFor([&] { return gone.isNull(); }, 3000);
        ASSERT_TRUE(gone.isNull());
        QTest::qWait(1200); // the focus-lost check runs, or finds its editor gone
        EXPECT_EQ(stored(row.id).text, row.text + QStringLiteral(" again"));
        const QList<REditorHistory> steps = history(row.id);
        ASSERT_EQ(steps.size(), 1);
        EXPECT_EQ(steps.first().fromStr, row.text);
        EXPECT_EQ(steps.first().toStr, row.text + QStringLiteral(" again"));
        if (!c.closeWindow)
            session().mainWindow().tabHost()->closePage(m_project);
        (void)QTest::qWaitFor([this] { return window() == nullptr; }, 3000);
    }
}

// A plain click on a row moves the player to the row's start; a press that
// is dragged over a second row is put back to the row it reached.
TEST_F(EditorTableTest, ClickingARowMovesThePlayerToItsStart) {
    ASSERT_NE(openEditor(QStringLiteral("click-seeks")), nullptr);
    TaskEditorViewModel& vm = *editor();
    ASSERT_NE(window()->session().player(), nullptr);
    SeekNotingPlayer& player = notePlayerSeeks();
    const QList<RSubtitle> all = rows();
    ASSERT_EQ(all.size(), 2);
    ASSERT_TRUE(settleTheOpeningSelection(*window()));

    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(all.at(1).id));
    EXPECT_EQ(vm.stSelection(), QSet<qint64>{all.at(1).id});
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.seeks == QList<double>{1.0}; }, 15000)) << player.seeks.size();

    // A selection made by the program moves nothing, once the click's own
    // moment (0.6 s, in which a selection counts as the click's) has passed.
    QTest::qWait(700);
    player.seeks.clear();
    vm.selectOnlyRow(all.at(0));
    QTest::qWait(100);
    EXPECT_TRUE(player.seeks.isEmpty());

    // A press on the second row dragged over the first leaves the first alone selected.
    QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, cellCentre(all.at(1).id));
    QTest::mouseMove(table()->viewport(), cellCentre(all.at(0).id));
    QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, cellCentre(all.at(0).id));
    EXPECT_TRUE(QTest::qWaitFor([&] { return vm.stSelection() == QSet<qint64>{all.at(0).id}; }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.seeks.isEmpty() && player.seeks.last() == 0.0; }, 15000));
    EXPECT_EQ(player.seeks.first(), 1.0);
}

// Return ends the row's editing and records the edit; text typed when the
// row is opened again is a step of its own, and undo takes them back one by one.
TEST_F(EditorTableTest, ReturnEndsTheEditAndEachEditIsItsOwnUndoStep) {
    ASSERT_NE(openEditor(QStringLiteral("return-history")), nullptr);
    TaskEditorViewModel& vm = *editor();
    const RSubtitle row = rows().first();
    const QString first = row.text + QStringLiteral(" one");
    const QString second = first + QStringLiteral(" two");

    for (const QString& typed : {QStringLiteral(" one"), QStringLiteral(" two")}) {
        RowTextField* field = openTextField(row.id);
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(stored(row.id).editable);
        EXPECT_FALSE(vm.isTextFieldFocused);
        // The row shows plain text again.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !table()->isPersistentEditorOpen(table()->indexOfRow(row.id)); }, 15000));
        QTest::qWait(QApplication::doubleClickInterval() + 50); // the next double-click is not part of this one
    }
    EXPECT_EQ(stored(row.id).text, second);
    const QList<REditorHistory> steps = history(row.id);
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps.at(0).fromStr, row.text);
    EXPECT_EQ(steps.at(0).toStr, first);
    EXPECT_EQ(steps.at(1).fromStr, first);
    EXPECT_EQ(steps.at(1).toStr, second);
    EXPECT_EQ(stored(row.id).cursor, 2);

    vm.selectOnlyRow(stored(row.id));
    vm.undo();
    EXPECT_EQ(stored(row.id).text, first);
    vm.undo();
    EXPECT_EQ(stored(row.id).text, row.text);
}

// A row's open editors show what the row holds now: after an undo (the
// editor's own history), after an SRT paste that replaces the row's text,
// after Escape in the time field and after an undo of a time. Typing then
// goes on from the row's text and never writes the old text back.
TEST_F(EditorTableTest, AnOpenRowEditorShowsWhatItsRowHoldsAfterUndoPasteAndEscape) {
    ASSERT_NE(openEditor(QStringLiteral("open-editor-follows")), nullptr);
    TaskEditorViewModel& vm = *editor();
    const RSubtitle row = rows().first();
    const QString range = row.timeRangeText();

    RowTextField* field = openTextField(row.id);
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral(" one"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(stored(row.id).text, row.text + QStringLiteral(" one"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !table()->isPersistentEditorOpen(table()->indexOfRow(row.id)); }, 15000));
    QTest::qWait(QApplication::doubleClickInterval() + 50); // the next double-click is not part of this one

    // Open again, then the step is undone: the open field shows the row's text.
    field = openTextField(row.id);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->toPlainText(), row.text + QStringLiteral(" one"));
    vm.undo();
    ASSERT_EQ(stored(row.id).text, row.text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->toPlainText() == row.text; }, 15000))
        << field->toPlainText().toStdString();
    field->moveCursor(QTextCursor::End);
    QTest::keyClicks(field, QStringLiteral(" two"));
    EXPECT_EQ(stored(row.id).text, row.text + QStringLiteral(" two"));

    // An SRT paste onto the table replaces the row's text under the open field.
    QApplication::clipboard()->setText(QStringLiteral("1\n%1\nPasted words\n\n").arg(stored(row.id).srtTimeLine()));
    table()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return table()->hasFocus(); }, 15000));
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored(row.id).text == QStringLiteral("Pasted words"); }, 15000))
        << stored(row.id).text.toStdString();
    ASSERT_TRUE(table()->isPersistentEditorOpen(table()->indexOfRow(row.id)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->toPlainText() == QStringLiteral("Pasted words"); }, 15000))
        << field->toPlainText().toStdString();

    // The time field: a typed range put back by Escape, then a committed one undone.
    auto* time = qobject_cast<TimeRangeField*>(table()->indexWidget(table()->tableModel()->index(
        table()->tableModel()->positionOf(row.id), table()->tableModel()->sectionOf(TableColumn::timestamp))));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->text(), range);
    // Shown whole, in the size the table draws the range in: the end time is
    // not cut off at the field's edge.
    EXPECT_LE(time->fontMetrics().horizontalAdvance(time->text()), textRoom(time))
        << time->text().toStdString() << " in " << time->width() << " pixels";
    time->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return time->hasFocus(); }, 15000));
    time->selectAll();
    QTest::keyClicks(time, QStringLiteral("00:00:00,200 - 00:00:00,800"));
    QTest::keyClick(time, Qt::Key_Escape);
    EXPECT_EQ(time->text(), range);
    EXPECT_EQ(stored(row.id).t0, row.t0);

    time->selectAll();
    QTest::keyClicks(time, QStringLiteral("00:00:00,200 - 00:00:00,800"));
    QTest::keyClick(time, Qt::Key_Return);
    ASSERT_EQ(stored(row.id).t0, 200);
    EXPECT_EQ(time->text(), stored(row.id).timeRangeText());
    vm.undo();
    ASSERT_EQ(stored(row.id).t0, row.t0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return time->text() == range; }, 15000)) << time->text().toStdString();
    EXPECT_EQ(field->toPlainText(), QStringLiteral("Pasted words"));
}

// The menu's Make Editable opens the selected rows' text editors in place;
// choosing it again closes them.
TEST_F(EditorTableTest, MakeEditableOpensTheRowsEditors) {
    ASSERT_NE(openEditor(QStringLiteral("make-editable")), nullptr);
    TaskEditorViewModel& vm = *editor();
    const QList<RSubtitle> all = rows();
    vm.setStSelection({all.at(0).id, all.at(1).id});
    const auto choose = [&] {
        QMenu menu;
        TableRightContextMenu::fill(&menu, TableRightContextMenu::plan(vm, ContextMenuEnvironment::read()));
        auto* entry = menu.findChild<QAction*>(QStringLiteral("makeEditable"));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
    };
    choose();
    for (const RSubtitle& row : all) {
        const QModelIndex index = table()->indexOfRow(row.id);
        EXPECT_TRUE(stored(row.id).editable);
        ASSERT_TRUE(QTest::qWaitFor([&] { return table()->isPersistentEditorOpen(index); }, 15000));
        auto* field = qobject_cast<RowTextField*>(table()->indexWidget(index));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->rowId(), row.id);
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(field->toPlainText(), row.text);
    }
    choose();
    for (const RSubtitle& row : all)
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !table()->isPersistentEditorOpen(table()->indexOfRow(row.id)); }, 15000));
}

// Subtitle files dropped on the editor become snapshots of the task and the
// editor shows the last one; other files are left out.
TEST_F(EditorTableTest, DroppedSubtitleFilesBecomeSnapshots) {
    ASSERT_NE(openEditor(QStringLiteral("drop-files")), nullptr);
    TaskEditorViewModel& vm = *editor();
    const QString original = vm.task().taskId;
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    };
    const QList<QUrl> urls{
        write(QStringLiteral("a.srt"), "1\n00:00:00,000 --> 00:00:01,000\nfrom a\n"),
        write(QStringLiteral("b.txt"), "not subtitles"),
        write(QStringLiteral("c.SRT"), "1\n00:00:00,000 --> 00:00:01,000\nfrom c\n\n2\n00:00:01,000 --> "
                                       "00:00:02,000\nmore c\n"),
    };
    EXPECT_EQ(TaskEditorView::subtitleFiles(urls), (QList<QUrl>{urls.at(0), urls.at(2)}));
    // The table takes no drops: what is dropped on the rows reaches the column.
    EXPECT_FALSE(table()->viewport()->acceptDrops());
    EXPECT_TRUE(column()->acceptDrops());

    QMimeData mime;
    mime.setUrls(urls);
    const QPointF at = QPointF(column()->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(column(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(column(), &drop);
    EXPECT_TRUE(drop.isAccepted());

    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.task().taskId != original; }, 15000));
    EXPECT_EQ(vm.task().snapshotName, QStringLiteral("c"));
    QStringList texts;
    for (const RSubtitle& row : vm.sortedRows())
        texts << row.text;
    EXPECT_EQ(texts, (QStringList{"from c", "more c"}));
    QStringList snapshots;
    for (const RTask& snapshot : vm.snapshots.value_or(QList<RTask>()))
        snapshots << snapshot.snapshotName;
    EXPECT_TRUE(snapshots.contains(QStringLiteral("a"))) << snapshots.join(u',').toStdString();
    EXPECT_TRUE(snapshots.contains(QStringLiteral("c"))) << snapshots.join(u',').toStdString();
    EXPECT_FALSE(snapshots.contains(QStringLiteral("b")));
}

// Media dropped on the editor's rows, or file locations pasted there, become
// projects as on the project list, which comes forward to show them.
TEST_F(EditorTableTest, MediaDroppedOrPastedOnTheEditorBecomesProjects) {
    ASSERT_NE(openEditor(QStringLiteral("drop-media")), nullptr);
    const auto projectOf = [](const QString& name) {
        return ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), name));
    };
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(makeTone(QStringLiteral("dropped talk.wav")))});
    const QPointF at = QPointF(column()->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(column(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(column(), &drop);
    EXPECT_TRUE(QTest::qWaitFor([&] { return projectOf(QStringLiteral("dropped talk.wav")).has_value(); }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([] { return session().mainWindow().projectListInFront(); }, 5000));

    ASSERT_NE(openEditor(QStringLiteral("paste-media")), nullptr);
    table()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return table()->hasFocus(); }, 15000));
    QApplication::clipboard()->setText(makeTone(QStringLiteral("pasted talk.wav")));
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return projectOf(QStringLiteral("pasted talk.wav")).has_value(); }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([] { return session().mainWindow().projectListInFront(); }, 5000));
}

// Beside the waveform, Right and Left step the row picked on the waveform
// (from the play head at first) and the player follows the table.
TEST_F(EditorTableTest, ArrowKeysBesideTheWaveformStepThroughTheRows) {
    ASSERT_NE(openEditor(QStringLiteral("waveform-keys")), nullptr);
    TaskEditorViewModel& vm = *editor();
    ObjectStore::write([&](WriteTxn& txn) {
        auto project = ObjectStore::object<RProject>(m_project);
        project->showWaveform = true;
        txn.update(*project);
    });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return column()->waveformPanel() && column()->waveformPanel()->isVisible(); }, 15000));
    SeekNotingPlayer& player = notePlayerSeeks();
    const QList<RSubtitle> all = rows();
    table()->setFocus();
    // The opening has settled: this editor's player has opened its file (a
    // core kept from an earlier editor still holds that one's for a moment)
    // and stands paused after taking its first pause, where it goes to the
    // start by itself; and the editor no longer counts a new selection as
    // part of its opening, which leaves the player alone for 0.6 s. The
    // player's report of the start may or may not have selected the first
    // row yet: the first step below is the same either way.
    const MPlayerViewModel& shown = *window()->session().player();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return shown.initState() == MPlayerInitState::inited && !player.isOpeningFile() &&
                   player.playbackState() == MPlayState::paused && !shown.player().isFirstTimeInitPlayer &&
                   vm.mTableHelper.lastSlientChangeRow.msecsTo(QDateTime::currentDateTime()) > 600;
        },
        15000));
    struct Step {
        Qt::Key key;
        int row;
        double seconds;
    };
    for (const Step& step : {Step{Qt::Key_Right, 0, 0.0}, Step{Qt::Key_Right, 1, 1.0}, Step{Qt::Key_Right, 1, 1.0},
                             Step{Qt::Key_Left, 0, 0.0}}) {
        SCOPED_TRACE(step.key == Qt::Key_Right ? "right" : "left");
        const qsizetype seeksBefore = player.seeks.size();
        // The first step leaves the table without the focus: the key goes to the window.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window()->window(), step.key);
        const qint64 id = all.at(step.row).id;
        EXPECT_TRUE(QTest::qWaitFor([&] { return vm.stSelection() == QSet<qint64>{id}; }, 15000));
        ASSERT_TRUE(vm.waveformSelectedSubtitle.has_value());
        EXPECT_EQ(vm.waveformSelectedSubtitle->id, id);
        // The player follows: the last place the editor sent it (the file's
        // start before any) is the row's start, whether this key sent it or it
        // stood there already, and nothing sends it elsewhere. The next key
        // steps on from the row picked here.
        const auto standsAt = [&] { return player.seeks.isEmpty() ? 0.0 : player.seeks.last(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return standsAt() == step.seconds; }, 15000)) << standsAt();
        for (qsizetype i = seeksBefore; i < player.seeks.size(); ++i)
            EXPECT_EQ(player.seeks.at(i), step.seconds);
        QCoreApplication::processEvents();
        EXPECT_EQ(vm.stSelection(), QSet<qint64>{id});
    }
}

// The waveform panel of an editor the application opened: the first time
// ffmpeg makes the level file while the panel shows its progress, then the
// waveform; a reopened editor shows it at once from the file, with no ffmpeg
// on the search path at all.
TEST_F(EditorTableTest, TheWaveformPanelMakesTheLevelFileOnceAndReadsItWhenReopened) {
    const QString name = QStringLiteral("waveform-panel");
    m_project = addTranscribedProject(name);
    const auto project = ObjectStore::object<RProject>(m_project);
    ASSERT_TRUE(project);
    QDir().mkpath(project->projectFolder());
    QFile::remove(*project->audioWavPath());
    ASSERT_TRUE(QFile::copy(makeTone(name + QStringLiteral("-audio.wav")), *project->audioWavPath()));
    const auto panel = [this] {
        return column() ? qobject_cast<EditorBottomWaveformView*>(column()->waveformPanel()) : nullptr;
    };
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "first");
        // No program can be found while the reopened editor loads.
        struct SearchPath {
            QByteArray saved = qgetenv("PATH");
            ~SearchPath() { qputenv("PATH", saved); }
        } path;
        ASSERT_NE(openEditor(name), nullptr);
        if (reopened)
            qputenv("PATH", QByteArray("/nonexistent"));
        ObjectStore::write([&](WriteTxn& txn) {
            auto p = ObjectStore::object<RProject>(m_project);
            p->showWaveform = true;
            txn.update(*p);
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel() && panel()->isVisible(); }, 30000));
        EditorWaveform& waveform = panel()->waveform();
        EXPECT_TRUE(QTest::qWaitFor([&] { return waveform.loadState() == WaveformLoadState::success; }, 30000));
        EXPECT_EQ(waveform.datas().size(), 300); // 3 s of tone
        EXPECT_TRUE(panel()->showsWaveform());
        // The view over the values: 300 bars at 100 %, the playback line followed from the start.
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel()->energyView() != nullptr; }, 15000));
        EXPECT_DOUBLE_EQ(panel()->energyView()->canvas()->contentWidth(), 300 * 1.5 - 0.5);
        EXPECT_TRUE(panel()->energyView()->canvas()->isVisible());
        EXPECT_TRUE(QFile::exists(QDir(project->projectFolder()).filePath("waveform.bin")));
        session().mainWindow().tabHost()->closePage(m_project);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window() == nullptr; }, 15000));
    }
}

// The waveform of an editor the application opened, edited as a person
// would: a zoom button, an end marker dragged with the mouse, the row menu's
// stretch to the next row and the settings menu's denoise switch.
TEST_F(EditorTableTest, TheWaveformIsEditedWithItsToolbarThePointerAndTheRowMenu) {
    const QString name = QStringLiteral("waveform-editing");
    ASSERT_NE(openEditor(name), nullptr);
    const auto project = ObjectStore::object<RProject>(m_project);
    ASSERT_TRUE(project);
    QDir().mkpath(project->projectFolder());
    QFile::remove(*project->audioWavPath());
    ASSERT_TRUE(QFile::copy(makeTone(name + QStringLiteral("-audio.wav")), *project->audioWavPath()));
    ObjectStore::write([&](WriteTxn& txn) {
        auto p = ObjectStore::object<RProject>(m_project);
        p->showWaveform = true;
        txn.update(*p);
    });
    const auto panel = [this] {
        return column() ? qobject_cast<EditorBottomWaveformView*>(column()->waveformPanel()) : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel() && panel()->energyView(); }, 30000));
    WaveformEnergyView* view = panel()->energyView();
    EditorWaveform& waveform = panel()->waveform();
    // The two rows the project was made with: 0 to 900 ms and 1,000 to 1,900 ms.
    QList<RSubtitle> rows;
    for (const qint64 start : {0, 1000})
        for (const RSubtitle& row : editor()->subtitles())
            if (row.t0 == start)
                rows << row;
    ASSERT_EQ(rows.size(), 2);
    ASSERT_EQ(rows[0].t1, 900);

    auto* zoom = view->findChild<QToolButton*>(QStringLiteral("waveformZoom3"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->text(), QStringLiteral("200%"));
    zoom->click();
    EXPECT_DOUBLE_EQ(waveform.zoomScale(), 2.0);
    view->findChild<QToolButton*>(QStringLiteral("waveformZoom2"))->click();
    EXPECT_DOUBLE_EQ(waveform.zoomScale(), 1.0);
    QTest::qWait(400); // the zoom's animation ends

    // The first row's end marker (x 115 to 135 at 100 %, in content points) dragged 120 points to the right.
    QWidget* canvas = view->canvas()->viewport();
    const auto send = [canvas, view](QEvent::Type type, QPointF content, Qt::MouseButtons buttons) {
        const QPointF at(content.x() - view->canvas()->scrollOffset(), content.y());
        QMouseEvent event(type, at, canvas->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    send(QEvent::MouseButtonPress, {130, 45}, Qt::LeftButton);
    send(QEvent::MouseMove, {190, 45}, Qt::LeftButton);
    send(QEvent::MouseMove, {250, 45}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {250, 45}, Qt::NoButton);
    EXPECT_EQ(ObjectStore::object<RSubtitle>(rows[0].id)->t1, 1700); // bar 170
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return editor()->row(rows[0].id) && editor()->row(rows[0].id)->t1 == 1700; }, 15000));

    // A click below the rows inside the first row's span, then its menu: the end goes back to the next row's start.
    send(QEvent::MouseButtonPress, {60, 120}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {60, 120}, Qt::NoButton);
    QMenu menu;
    view->rowContextMenu(menu);
    QAction* next = menu.findChild<QAction*>(QStringLiteral("waveformExtendToNext"));
    ASSERT_NE(next, nullptr);
    next->trigger();
    EXPECT_EQ(ObjectStore::object<RSubtitle>(rows[0].id)->t1, 1000);

    // Denoise loads the waveform again from the other level file.
    view->toolbar()->fillSettingsMenu();
    QAction* denoise = view->toolbar()->settingsMenu()->findChild<QAction*>(QStringLiteral("waveformDenoise"));
    ASSERT_NE(denoise, nullptr);
    denoise->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return waveform.loadState() == WaveformLoadState::refreshing; }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return waveform.loadState() == WaveformLoadState::success; }, 20000));
    EXPECT_TRUE(QFile::exists(QDir(project->projectFolder()).filePath("waveform_denoise.bin")));
    SettingsStore::write(SettingsKey::waveform_denoise, false);
    session().mainWindow().tabHost()->closePage(m_project);
}

// Ctrl+V in a text field of an editor tab pastes into the field: the main
// window's paste key (which adds copied file locations) waits for the field,
// as Edit > Paste does.
TEST_F(EditorTableTest, CtrlVInAnEditorTextFieldPastesIntoTheField) {
    ASSERT_NE(openEditor(QStringLiteral("ctrl-v")), nullptr);
    const RSubtitle row = rows().first();
    RowTextField* field = openTextField(row.id);
    ASSERT_NE(field, nullptr);
    const QString lines = QStringLiteral("[ 00:00:00.500 -->  00:00:02.000] A SPEAKER_00");
    QApplication::clipboard()->setText(lines);
    field->moveCursor(QTextCursor::End);

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->toPlainText(), row.text + lines);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// Ctrl+V on the transcript table pastes into the editor (here a diarization
// result, whose speakers the rows take once confirmed), as Edit > Paste does;
// the main window's paste key adds no file locations from it.
TEST_F(EditorTableTest, CtrlVOnTheTableReachesTheEditor) {
    ASSERT_NE(openEditor(QStringLiteral("ctrl-v-table")), nullptr);
    table()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return table()->hasFocus(); }, 15000));
    QApplication::clipboard()->setText(
        QStringLiteral("start=0.0s stop=0.9s SPEAKER_00\n\nstart=1.0s stop=1.9s SPEAKER_01\n"));

    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor()->task().showSpeaker; }, 15000));
    EXPECT_TRUE(editor()->task().pyannoteSpeakers.value_or(QString()).contains(QStringLiteral("SPEAKER_00")));
}

// A row's text edited in the table shows at once in the video's subtitle
// (the project's preview track) and in the quick row editor, which opened
// before the edit and after it.
TEST_F(EditorTableTest, AnEditShowsAtOnceInTheVideosSubtitleAndTheQuickRowEditor) {
    const QString video = cameraLikeVideo();
    ASSERT_FALSE(video.isEmpty());
    ASSERT_NE(openEditor(QStringLiteral("edit-preview"),
                         [&](RProject& p) {
                             p.fileName = QStringLiteral("camera.mp4");
                             p.fileUrl = QUrl::fromLocalFile(video).toString();
                             p.isNoVideoStream = false;
                             p.audioLen = 60000;
                         }),
              nullptr);
    TaskEditorViewModel& vm = *editor();
    MPlayerViewModel* player = window()->session().player();
    ASSERT_NE(player, nullptr);
    const auto shown = [player] { return player->player().mpv().getString("sub-text").value_or(QString()).trimmed(); };
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return player->cover() == CoverType::movie && player->stTrackId() == 100; }, 30000));
    // The editor's opening selection moves the player too: the seek comes after it.
    ASSERT_TRUE(settleTheOpeningSelection(*window()));
    const RSubtitle row = rows().first();
    player->player().seekToSeconds(0.4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == row.text; }, 30000)) << shown().toStdString();

    vm.selectOnlyRow(row);
    QuickSubtitleEditorView* quick = showQuickEditor([&](const QString& text) { return text == row.text; });
    ASSERT_NE(quick, nullptr);
    QTest::qWait(3200); // whatever the opening wrote has reached the preview

    RowTextField* field = openTextField(row.id);
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral(" again"));
    QTest::keyClick(field, Qt::Key_Return);
    const QString edited = row.text + QStringLiteral(" again");
    ASSERT_EQ(stored(row.id).text, edited);
    EXPECT_TRUE(QTest::qWaitFor([&] { return quick->textBox()->toPlainText() == edited; }, 15000))
        << quick->textBox()->toPlainText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == edited; }, 15000)) << shown().toStdString();

    // A quick editor opened after the edit shows it from the start.
    vm.inspectorView = InspectorViewObject::base;
    emit vm.changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->findChild<QuickSubtitleEditorView*>() == nullptr; }, 15000));
    vm.inspectorView = InspectorViewObject::quickEditor;
    emit vm.changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->findChild<QuickSubtitleEditorView*>() != nullptr; }, 15000));
    EXPECT_EQ(window()->findChild<QuickSubtitleEditorView*>()->textBox()->toPlainText(), edited);

    // The other row, edited while the quick editor is closed, and the quick
    // editor opened as the next thing the user does.
    vm.inspectorView = InspectorViewObject::base;
    emit vm.changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->findChild<QuickSubtitleEditorView*>() == nullptr; }, 15000));
    QTest::qWait(400);
    const RSubtitle other = rows().at(1);
    RowTextField* otherField = openTextField(other.id);
    ASSERT_NE(otherField, nullptr);
    QTest::keyClicks(otherField, QStringLiteral(" too"));
    QTest::keyClick(otherField, Qt::Key_Return);
    QCoreApplication::processEvents();
    vm.inspectorView = InspectorViewObject::quickEditor;
    emit vm.changed();
    quick = window()->findChild<QuickSubtitleEditorView*>();
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->textBox()->toPlainText(), other.text + QStringLiteral(" too"));
}

// A subtitle file whose first cue is one line of ten million characters: its
// editor opens and takes input at once (it used to lay the whole line out in
// every paint, for minutes); the row is shown as far as the table shows it,
// its text field and the quick row editor hold its beginning, and the line
// stays whole in the database through an edit of another row and of its own.
TEST_F(EditorTableTest, TheEditorOfATenMillionCharacterLineOpensAtOnceAndKeepsTheLine) {
    const QString line = QStringLiteral("lorem ipsum dolor sit amet ").repeated(370371).left(10000000);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("ten-million.srt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n00:00:01,000 --> 00:00:04,000\n" + line.toUtf8() +
               "\n\n2\n00:00:05,000 --> 00:00:06,000\nSecond cue\n\n3\n00:00:07,000 --> 00:00:08,000\nThird cue\n");
    file.close();
    const std::optional<RProject> project = addedSubtitleFile(file.fileName());
    ASSERT_TRUE(project);
    m_project = project->projectId;

    // It opens and the window answers (it took minutes); how fast is the
    // editor table benchmark's target, not this test's: a loaded machine
    // takes a while for any window.
    ASSERT_NE(openProjectEditor(*project->latestTask.key()), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == 3; }, 60000));
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 60000));
    const QList<RSubtitle> shown = rows();
    ASSERT_EQ(shown.at(0).text.size(), line.size());
    SubtitleTableModel& model = *table()->tableModel();
    EXPECT_LE(table()->rowHeight(model.positionOf(shown.at(0).id)), table()->viewport()->height());

    // Another row's edit through its field.
    RowTextField* other = openTextField(shown.at(1).id);
    ASSERT_NE(other, nullptr);
    QTest::keyClicks(other, QStringLiteral(" edited"));
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(stored(shown.at(1).id).text, QStringLiteral("Second cue edited"));
    EXPECT_EQ(stored(shown.at(0).id).text, line);

    // The long row's own field and the quick row editor hold its beginning;
    // what is typed there comes before the rest of the line.
    RowTextField* own = openTextField(shown.at(0).id);
    ASSERT_NE(own, nullptr);
    EXPECT_LT(own->toPlainText().size(), 30000);
    QTest::keyClick(own, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(own, QStringLiteral("> "));
    QTest::keyClick(own, Qt::Key_Return);
    EXPECT_EQ(stored(shown.at(0).id).text, QStringLiteral("> ") + line);
    editor()->selectOnlyRow(stored(shown.at(0).id));
    QuickSubtitleEditorView* quick =
        showQuickEditor([](const QString& text) { return text.startsWith(QStringLiteral("> lorem")); }, 60000);
    ASSERT_NE(quick, nullptr);
    EXPECT_LT(quick->textBox()->toPlainText().size(), 30000);
    EXPECT_EQ(stored(shown.at(0).id).text, QStringLiteral("> ") + line);
    editor()->inspectorView = InspectorViewObject::base;
    emit editor()->changed();
}

// Media whose path holds a space, an apostrophe and letters outside ASCII
// open in the editor as a double click on their row opens it, whichever form
// the record keeps the location in: the encoded one, or the decoded one
// earlier versions wrote.
TEST_F(EditorTableTest, MediaOfEveryNameOpenInTheEditorFromTheirRow) {
    for (const QString& name :
         {QStringLiteral("Team meeting"), QStringLiteral("it's \u00FC \u7A7A"), QStringLiteral("vid\u00E9o")}) {
        for (const bool encoded : {true, false}) {
            SCOPED_TRACE((name + (encoded ? QStringLiteral(" encoded") : QStringLiteral(" decoded"))).toStdString());
            m_project = addTranscribedProject(name + (encoded ? QStringLiteral(" e") : QStringLiteral(" d")));
            const RProject added = *ObjectStore::object<RProject>(m_project);
            EXPECT_TRUE(added.fileUrl.contains(u' ')) << "the fixture keeps the decoded form";
            if (encoded)
                ObjectStore::write([&](WriteTxn& txn) {
                    txn.modify<RProject>(m_project,
                                         [](RProject& p) { p.fileUrl = QUrl(p.fileUrl).toString(QUrl::FullyEncoded); });
                });
            session().shell().doMainActionToProject(m_project);
            ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000));
            EXPECT_EQ(editor()->project().projectId, m_project);
            session().mainWindow().tabHost()->closePage(m_project);
            ASSERT_TRUE(QTest::qWaitFor([this] { return window() == nullptr; }, 5000));
        }
    }
}

// A project whose media was moved away (an unplugged drive): a double click
// on its row opens the file repair window, and its Skip opens the editor
// without the media, every row there.
TEST_F(EditorTableTest, SkipInTheRepairWindowOpensTheEditorWithoutItsMedia) {
    m_project = addTranscribedProject(QStringLiteral("moved away"));
    const RProject added = *ObjectStore::object<RProject>(m_project);
    ASSERT_TRUE(QFile::remove(QUrl(added.fileUrl).toLocalFile()));
    session().shell().doMainActionToProject(m_project);
    QPushButton* skip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<FilePermissionFixWin*>(top) && top->isVisible())
                    skip = top->findChild<QPushButton*>(QStringLiteral("skipButton"));
            return skip != nullptr;
        },
        10000));
    skip->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000)) << "Skip opens the editor";
    ASSERT_TRUE(QTest::qWaitFor([this] { return rows().size() == 2; }, 10000)) << rows().size();
    session().mainWindow().tabHost()->closePage(m_project);
}

// A media file exported again under the same name, shorter than the rows: its
// editor opens under the rows and says the file changed, with its new length;
// the row past the new end is marked, and the project keeps the new size and
// length. The next opening says nothing more.
TEST_F(EditorTableTest, MediaReplacedByAShorterFileIsNamedAndTheRowsPastItsEndMarked) {
    m_project = addTranscribedProject(QStringLiteral("Team cut it's \u00FC"));
    const RProject added = *ObjectStore::object<RProject>(m_project);
    const QString path = QUrl(added.fileUrl).toLocalFile();
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RProject>(m_project, [&](RProject& p) { p.fileSize = QFileInfo(path).size(); });
    });
    // The rows end at 0.9 s and 1.9 s; the new cut lasts 1.5 s.
    const QString shorter = makeTone(QStringLiteral("shorter cut.m4a"), 1.5);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(shorter, path));
    m_alerts.restart(true);
    session().shell().doMainActionToProject(m_project);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_alerts.alertTexts().isEmpty(); }, 10000));
    const QString changedWords = Texts::textTheMediaFile1HasChangedSinceItsProjectWasMad().section(u'%', 0, 0);
    // What the earlier tests' players still had to say may come first.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::any_of(m_alerts.alertTexts().begin(), m_alerts.alertTexts().end(),
                               [&](const QString& alert) { return alert.startsWith(changedWords); });
        },
        10000))
        << m_alerts.alertTexts().join(u'|').toStdString();
    const QString told = *std::find_if(m_alerts.alertTexts().begin(), m_alerts.alertTexts().end(),
                                       [&](const QString& alert) { return alert.startsWith(changedWords); });
    EXPECT_TRUE(told.contains(QLatin1String("0:00:01.5"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("0:00:03.0"))) << told.toStdString();
    EXPECT_TRUE(told.contains(added.fileName)) << told.toStdString();
    const RProject kept = *ObjectStore::object<RProject>(m_project);
    EXPECT_EQ(kept.fileSize, QFileInfo(path).size());
    EXPECT_NEAR(double(kept.audioLen), 1500, 100);
    ASSERT_TRUE(QTest::qWaitFor([this] { return rows().size() == 2; }, 10000));
    for (const RSubtitle& row : rows()) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(row.warn, row.t1 > 1500);
        if (row.warn) {
            EXPECT_TRUE(row.warnMsg.contains(QLatin1String("0:00:01.5"))) << row.warnMsg.toStdString();
        }
    }
    session().mainWindow().tabHost()->closePage(m_project);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window() == nullptr; }, 5000));
    m_alerts.restart(true);
    session().shell().doMainActionToProject(m_project);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000));
    QTest::qWait(300);
    for (const QString& alert : m_alerts.alertTexts())
        EXPECT_FALSE(alert.startsWith(changedWords)) << "said once: " << alert.toStdString();
    session().mainWindow().tabHost()->closePage(m_project);
}

// A subtitle file as people have them: a name with a space, thousands of
// cues, one of them without text. It becomes a project whose editor opens
// with every cue (the empty one kept as an empty row), and Ctrl+End and
// Ctrl+Home reach its last and first row, not the last one fetched so far.
TEST_F(EditorTableTest, AFileOfManyCuesOpensWholeAndCtrlEndReachesItsLastRow) {
    constexpr int cues = 3000;
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Team meeting subs.srt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < cues; ++i) {
        const QTime start = QTime(0, 0).addMSecs(i * 2000);
        file.write(QStringLiteral("%1\n%2 --> %3\n%4\n\n")
                       .arg(i + 1)
                       .arg(start.toString(QStringLiteral("HH:mm:ss,zzz")),
                            start.addMSecs(1500).toString(QStringLiteral("HH:mm:ss,zzz")),
                            i == 17 ? QString() : QStringLiteral("Cue %1").arg(i + 1))
                       .toUtf8());
    }
    file.close();
    const std::optional<RProject> project = addedSubtitleFile(file.fileName());
    ASSERT_TRUE(project);
    m_project = project->projectId;
    // Opened as a double click on its row opens it.
    session().shell().doMainActionToProject(m_project);
    ASSERT_TRUE(QTest::qWaitFor([this] { return table() && table()->isVisible(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == cues; }, 20000)) << rows().size();
    EXPECT_EQ(rows().at(17).text, QString());
    EXPECT_EQ(rows().at(18).text, QStringLiteral("Cue 19"));

    SubtitleTableModel& model = *table()->tableModel();
    EXPECT_LT(model.rowCount(), cues) << "the table fetches its rows page by page";
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(table()->currentIndex().row(), cues - 1);
    EXPECT_EQ(model.rowCount(), cues);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return table()->viewport()->rect().intersects(table()->visualRect(table()->currentIndex())); }, 5000))
        << "the last row is in sight";
    QTest::keyClick(table(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(table()->currentIndex().row(), 0);
}

// The keys the editor's words name, as this desktop's menus name them, do
// what the words say: the Text button's Meta+Z, the waveform switch's
// Ctrl+U and the zoom keys − and = of the waveform's tips; and the main
// window's View menu names what its full-screen entry does now.
TEST_F(EditorTableTest, TheKeysTheWordsNameDoWhatTheySay) {
    const QString name = QStringLiteral("desktop-words");
    ASSERT_NE(openEditor(name), nullptr);
    const auto project = [this] { return ObjectStore::object<RProject>(m_project).value_or(RProject{}); };
    const auto task = [this] {
        return ObjectStore::object<RTask>(m_project + QStringLiteral("-task")).value_or(RTask{});
    };
    QDir().mkpath(project().projectFolder());
    QFile::remove(*project().audioWavPath());
    ASSERT_TRUE(QFile::copy(makeTone(name + QStringLiteral("-audio.wav")), *project().audioWavPath()));
    QWidget* top = window()->window();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top, key, modifiers);
    };

    auto* textMode = window()->findChild<QToolButton*>(QStringLiteral("editorTextMode"));
    ASSERT_NE(textMode, nullptr);
    EXPECT_EQ(textMode->toolTip(), MText::sysShortCut() + QStringLiteral(" Meta+Z"));
    table()->setFocus();
    press(Qt::Key_Z, Qt::MetaModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return task().taskViewStyle == RTaskViewStyle::texteditor; }, 15000));
    QTest::qWait(300);
    press(Qt::Key_Z, Qt::MetaModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return task().taskViewStyle == RTaskViewStyle::table; }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return table() && table()->isVisible(); }, 15000));

    // The waveform switch names the key that switches it.
    auto* waveformSwitch = window()->findChild<QToolButton*>(QStringLiteral("waveformSwitch"));
    ASSERT_NE(waveformSwitch, nullptr);
    EXPECT_EQ(waveformSwitch->toolTip(),
              Texts::textWaveformEditor() + u' ' + MText::sysShortCut() + QStringLiteral(" Ctrl+U"));
    // A row clicked as a person does, then the key: it switches the
    // waveform once a press, however far the table hands the key on.
    // The key as the window system hands it in: to the window, which gives
    // it to the focused table, which hands it on to each of its parents.
    const auto pressCtrlU = [&] { QTest::keyClick(top->windowHandle(), Qt::Key_U, Qt::ControlModifier); };
    table()->setFocus();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(rows().first().id));
    QApplication::processEvents();
    ASSERT_FALSE(project().showWaveform);
    pressCtrlU();
    EXPECT_TRUE(project().showWaveform) << "one press, one switch";
    pressCtrlU();
    EXPECT_FALSE(project().showWaveform) << "one press, one switch";
    pressCtrlU();
    EXPECT_TRUE(QTest::qWaitFor([&] { return project().showWaveform; }, 15000));
    const auto panel = [this] {
        return column() ? qobject_cast<EditorBottomWaveformView*>(column()->waveformPanel()) : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel() && panel()->energyView(); }, 30000));
    EXPECT_TRUE(Texts::textUseTheShortcutKeysToToggleTheZoomLevelOfTheW().endsWith(QStringLiteral(": − and =.")));
    EditorWaveform& waveform = panel()->waveform();
    const double before = waveform.zoomScale();
    table()->setFocus();
    press(Qt::Key_Equal, Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return waveform.zoomScale() > before; }, 15000)) << waveform.zoomScale();
    press(Qt::Key_Minus, Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return waveform.zoomScale() == before; }, 15000)) << waveform.zoomScale();

    MainWin& main = session().mainWindow();
    auto* fullScreen = main.findChild<QAction*>(QStringLiteral("viewFullScreen"));
    ASSERT_NE(fullScreen, nullptr);
    EXPECT_EQ(fullScreen->text(), Texts::textEnterFullScreen());
    fullScreen->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.isFullScreen(); }, 15000));
    EXPECT_EQ(fullScreen->text(), QStringLiteral("Exit Full Screen"));
    fullScreen->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main.isFullScreen(); }, 15000));
    EXPECT_EQ(fullScreen->text(), QStringLiteral("Enter Full Screen"));
}

} // namespace
