// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberedRows.h"

#include "editor/views/BackfillBar.h"
#include "editor/views/SubtitleRowDelegate.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TaskEditorView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "shared/ui/AlertToastModifier.h"
#include "texts/Texts.h"
#include "vocab/SettingsEnums.h"
#include "support/WindowWait.h"

namespace {

// Drives a real TaskEditorView over stored rows and checks what it shows, paints and writes back.
// A test adds rows and sets task or project flags, calls open(), then show(), which builds the
// view on the fixture's view model. Later changes go through the store or the settings, and
// settle() lets the view catch up where a check depends on that. Delays are stepped with
// clock.advance() instead of being waited for. Painting is checked without the screen: paintCell()
// has the delegate draw one cell into an image, which CellInk and inkBands() reduce to colours,
// positions and line counts.
class TaskEditorViewTest : public EditorTest {
protected:
    QList<RSubtitle> addNumberedRows(int count) { return addRows(numberedRows(count)); }
    // Dereferences vm, so each test calls open() first. The caller's unique_ptr is a local of the
    // test body, so the view is gone before the fixture with its view model is torn down. The
    // settle() at the end lets the layout finish, because callers go on to read cell rectangles
    // and row heights.
    std::unique_ptr<TaskEditorView> show(QSize size = {900, 600}) {
        auto view = std::make_unique<TaskEditorView>(*vm);
        view->resize(size);
        view->show();
        settle();
        return view;
    }
};

TEST_F(TaskEditorViewTest, BarsShowByTheSwitchesOfTaskAndProject) {
    addNumberedRows(3);
    open();
    auto view = show();
    view->setTopToolbar(new QLabel("top"));
    view->setSpeakerBar(new QLabel("speakers"));
    view->setWaveformPanel(new QLabel("waveform"));
    view->setBottomBar(new QLabel("bottom"));
    // isVisibleTo() asks whether the widget would show if the view did, so these checks do not
    // depend on the window really being on screen.
    EXPECT_TRUE(view->topToolbar()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->speakerBar()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->waveformPanel()->isVisibleTo(view.get()));
    EXPECT_TRUE(view->bottomBar()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->backfillBar()->isVisibleTo(view.get()));

    // The two switches live in different records, showSpeaker in the task and showWaveform in the
    // project, so this covers both ways a change reaches the view. showSpeaker also adds the
    // speaker column checked below.
    updateTask([](RTask& t) { t.showSpeaker = true; });
    updateProject([](RProject& p) { p.showWaveform = true; });
    settle();
    EXPECT_TRUE(view->speakerBar()->isVisibleTo(view.get()));
    EXPECT_TRUE(view->waveformPanel()->isVisibleTo(view.get()));
    EXPECT_EQ(view->table()->tableModel()->columns(), (QList<TableColumn>{TableColumn::speaker, TableColumn::timestamp,
                                                                          TableColumn::subtitle, TableColumn::mark}));
    // Zen mode narrows the table without losing the selection.
    vm->setStSelection({vm->subtitles().at(1).id});
    // Four columns become two: timestamp and mark go, speaker and subtitle stay. The selection is
    // made beforehand, so the check on row 1 shows that it survives the change of columns.
    updateProject([](RProject& p) { p.zenMode = true; });
    settle();
    EXPECT_EQ(view->table()->tableModel()->columns(),
              (QList<TableColumn>{TableColumn::speaker, TableColumn::subtitle}));
    EXPECT_TRUE(view->table()->selectionModel()->isRowSelected(1, {}));

    // The big-text view takes the table's place, with its bars.
    view->setBigTextView(new QLabel("big text"));
    updateTask([](RTask& t) { t.taskViewStyle = RTaskViewStyle::texteditor; });
    settle();
    EXPECT_FALSE(view->table()->isVisibleTo(view.get()));
    EXPECT_TRUE(view->bigTextView()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->topToolbar()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->bottomBar()->isVisibleTo(view.get()));
    // The speaker bar is not one of the table's bars: showSpeaker is still on, so it stays with
    // the big-text view.
    EXPECT_TRUE(view->speakerBar()->isVisibleTo(view.get()));
}

TEST_F(TaskEditorViewTest, AChosenRowFarDownIsReachedFirstThenCentred) {
    // At 800 rows in a window 600 pixels high, index 500 is far outside the first screenful, which
    // forces the two-stage scroll. Index 5 is used later as the near case.
    const QList<RSubtitle> rows = addNumberedRows(800);
    open();
    auto view = show();
    QSignalSpy centred(view.get(), &TaskEditorView::rowCentred);
    vm->scrollTo(rows.at(500));
    // No time passes here, so only the first stage can have happened: the target index is already
    // recorded, but rowCentred has not been emitted.
    clock.advance(0);
    EXPECT_EQ(view->scrolledToMaxRowIdx(), 500);
    EXPECT_EQ(centred.count(), 0); // the table moves for 1 s first
    clock.advance(1000);
    // The signal may come more than once, so the last one is read. The ASSERT keeps last() from
    // being called on an empty spy.
    ASSERT_GE(centred.count(), 1);
    EXPECT_EQ(centred.last().at(0).toLongLong(), rows.at(500).id);
    // The manual flag outlives the centring: it is still up after 1000 ms and down by 1600 ms.
    // Code that reads it to ignore selection changes relies on that tail.
    EXPECT_TRUE(vm->isUpdatingSelectionByManual);
    clock.advance(600);
    EXPECT_FALSE(vm->isUpdatingSelectionByManual);
    // visualRect() is in viewport coordinates, hence the comparison with the viewport's own rect.
    // A row that is only partly in view is accepted.
    const QRect shown = view->table()->visualRect(view->table()->indexOfRow(rows.at(500).id));
    EXPECT_TRUE(view->table()->viewport()->rect().intersects(shown));

    // A near row is centred at once.
    centred.clear();
    vm->scrollTo(rows.at(5));
    clock.advance(0);
    EXPECT_EQ(centred.count(), 1);
}

TEST_F(TaskEditorViewTest, PlaybackFollowsTheRowOnlyWhenTheSettingAsks) {
    const QList<RSubtitle> rows = addNumberedRows(100);
    open();
    auto view = show();
    QSignalSpy centred(view.get(), &TaskEditorView::rowCentred);
    SettingsStore::write(SettingsKey::editor_sync_player_row, false);
    // The request goes straight to the view, not through vm->scrollTo(), which stands for a row
    // the user chose and scrolls without this setting.
    view->scrollRequestChanged(rows.at(60));
    clock.advance(200);
    EXPECT_EQ(centred.count(), 0);
    // The setting is written with the view already built and without settle(), so its new value
    // has to count for the very next request.
    SettingsStore::write(SettingsKey::editor_sync_player_row, true);
    view->scrollRequestChanged(rows.at(60));
    clock.advance(200);
    // The spy was at zero after the first half, so both signals come from this one request.
    EXPECT_EQ(centred.count(), 2); // tracked, and again 0.1 s later
}

TEST_F(TaskEditorViewTest, ALiveTableReportsItsFramesAfterADelayAndNeverGoesBack) {
    MDBHelper::initVirtualSubtitles();
    const QList<RSubtitle> rows = addNumberedRows(3);
    updateProject([](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    updateTask([](RTask& t) { t.fileKind = TaskFileKind::stream; });
    open();
    // The view model keeps a projectFileKind of its own beside the stored one. It is set before
    // show() so that the view is live from its construction on.
    vm->projectFileKind = ProjectFileKind::stream;
    auto view = show();
    // -1 means not yet measured. Autoscroll must already be allowed in that state, or the first
    // rows of a live task would not be followed.
    EXPECT_EQ(view->autoscrollContainerMaxY(), -1);
    EXPECT_EQ(view->autoscrollMarkMinY(), -1);
    EXPECT_TRUE(view->isLiveAutoscrollAllowed());
    clock.advance(300);
    // 600 is the height show() gives the view by default. The measured values are also handed to
    // the view model, which the next checks compare.
    EXPECT_EQ(view->autoscrollContainerMaxY(), 600);
    EXPECT_GT(view->autoscrollMarkMinY(), 0);
    EXPECT_EQ(vm->autoscrollContainerMaxY, 600);
    EXPECT_EQ(vm->autoscrollMarkMinY, view->autoscrollMarkMinY());

    // The newest row was scrolled to; an older one is not, unless chosen.
    const qint64 newest = view->lastStreamScrollBottomSubtitleId();
    EXPECT_EQ(newest, rows.at(2).id);
    // Together with the 300 ms above, a full second has passed. The manual flag must be down
    // first, or the request for row 0 would not count as an automatic one.
    clock.advance(700); // that manual request has ended
    EXPECT_FALSE(vm->isUpdatingSelectionByManual);
    // Row 0 is older than the newest row, so an automatic request for it leaves the remembered id
    // alone. The same row asked for through vm->scrollTo() replaces it, and does so at once,
    // without any clock step.
    view->scrollRequestChanged(rows.at(0));
    EXPECT_EQ(view->lastStreamScrollBottomSubtitleId(), newest);
    vm->scrollTo(rows.at(0));
    EXPECT_EQ(view->lastStreamScrollBottomSubtitleId(), rows.at(0).id);
}

TEST_F(TaskEditorViewTest, TheMarkColumnWritesTheRowOnAClick) {
    const QList<RSubtitle> rows = addNumberedRows(2);
    // dupli gives the mark cell an icon to click; running is there to be cleared by the end of the
    // test.
    writeRow(rows.at(0).id, [](RSubtitle& r) {
        r.dupli = true;
        r.running = true;
    });
    open();
    auto view = show();
    SubtitleTableView* table = view->table();
    SubtitleTableModel* model = table->tableModel();
    const QRect cell = table->visualRect(model->index(0, model->sectionOf(TableColumn::mark)));
    // The click points come from the delegate's own layout of this cell. markTipAt() and
    // clickMark() get the same cell rectangle, so the points stay valid whatever the column width
    // or font is.
    const auto parts = table->rowDelegate()->markParts(*model->rowAt(0), cell);
    const auto icon = std::find_if(parts.begin(), parts.end(),
                                   [](const auto& p) { return p.kind == SubtitleRowDelegate::MarkPart::Kind::icon; });
    ASSERT_NE(icon, parts.end());
    EXPECT_EQ(table->rowDelegate()->markTipAt(*model->rowAt(0), cell, icon->rect.center()),
              Texts::textThisRowIsAnDuplicateRow());
    EXPECT_TRUE(table->rowDelegate()->clickMark(*model->rowAt(0), cell, icon->rect.center()));
    settle();
    // stored() reads the row back from the store, so this shows that the click was written and not
    // just painted.
    EXPECT_FALSE(stored(rows.at(0).id).dupli);
    // The rectangles are those from before the first click, so this relies on the first part
    // keeping its place once the icon has gone.
    EXPECT_TRUE(table->rowDelegate()->clickMark(*model->rowAt(0), cell, parts.first().rect.center()));
    settle();
    EXPECT_EQ(stored(rows.at(0).id).marked, 1);
    // running is read only after both clicks, so the test does not tell which of them cleared it.
    EXPECT_FALSE(stored(rows.at(0).id).running);
}

TEST_F(TaskEditorViewTest, TheFallbackEditorWritesTheTextAsOneUndoStep) {
    const QList<RSubtitle> rows = addNumberedRows(2);
    open();
    auto view = show();
    SubtitleTableView* table = view->table();
    QStringList asked;
    // Returning nullptr is the factory's way of declining a key; the delegate then falls back to a
    // QLineEdit. The keys are collected to show that it was asked once, for "text".
    view->setCellEditorFactory([&](const QString& key, QWidget*, const RSubtitle&) -> QWidget* {
        asked << key;
        return nullptr; // no editor of its own: the plain line edit is used
    });
    const QModelIndex cell = table->indexOfRow(rows.at(1).id);
    table->edit(cell);
    // Item views parent their cell editors to the viewport, so the search starts there.
    auto* edit = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(asked, QStringList{"text"});
    EXPECT_EQ(edit->text(), "row 2");
    edit->setText(QStringLiteral("row two"));
    // Commits through the delegate directly, so the test needs no key press or focus change to
    // close the editor.
    table->rowDelegate()->setModelData(edit, table->model(), cell);
    settle();
    EXPECT_EQ(stored(rows.at(1).id).text, "row two");
    // The whole replacement is one commit, so cursor is expected at 1 and not at one step per
    // changed character.
    EXPECT_EQ(stored(rows.at(1).id).cursor, 1);
}

TEST_F(TaskEditorViewTest, SourceReturnsToTheRefilledTaskWithoutWriting) {
    addNumberedRows(2);
    // The source task gets one row and the open task two, so the row count alone tells which task
    // is shown afterwards.
    const RTask source = addTask(QStringLiteral("task-0"), clock.current.addDays(-2));
    addRows({{1, 0, 900, "source row"}}, source.taskId);
    // The link to task-0 is what makes the backfill bar appear; the other backfill tests set it up
    // the same way.
    updateTask([](RTask& t) { t.subRefillTask = Link<RTask>(QStringLiteral("task-0")); });
    open();
    auto view = show();
    ASSERT_TRUE(view->backfillBar()->isVisibleTo(view.get()));
    // Nothing has been given to setBackfill(), so the button stays disabled. Returning to the
    // source needs no such function and works all the same.
    EXPECT_FALSE(view->backfillBar()->backfillButton()->isEnabled());
    view->backfillBar()->runSource();
    settle();
    EXPECT_EQ(vm->task().taskId, "task-0");
    ASSERT_EQ(vm->subtitles().size(), 1);
    EXPECT_EQ(vm->subtitles().first().text, "source row");
}

// The re-transcription bar is made once per task shown while the flag is
// up, even when making it tells the editor of a change.
TEST_F(TaskEditorViewTest, TheRetransBarSlotMakesOneBarPerTask) {
    addNumberedRows(2);
    addTask(QStringLiteral("task-0"), clock.current.addDays(-2));
    open();
    auto view = show();
    int made = 0;
    // The factory emits changed() while it is still running, which enters the view's update again
    // before the new bar has been returned. The view must have noted the task by then, or each
    // call would start another one; made == 1 below checks this.
    view->setRetransBarFactory([&](QWidget* parent) {
        ++made;
        emit vm->changed();
        return new QLabel(QStringLiteral("bar"), parent);
    });
    // Installing the factory makes nothing by itself, because the flag is still down.
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(view->retransBar());
    vm->isShowQuickRetranSidebar = true;
    emit vm->changed();
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(view->retransBar());
    EXPECT_TRUE(view->retransBar()->isVisible());
    emit vm->changed();
    EXPECT_EQ(made, 1) << "the same task keeps its bar";
    // The flag stays up across the switch, so the second bar is due to the task alone. There is no
    // settle(), so the bar has to be replaced during the switch.
    vm->switchTask(*ObjectStore::object<RTask>(QStringLiteral("task-0")));
    EXPECT_EQ(made, 2) << "a fresh bar for the other task";
    vm->isShowQuickRetranSidebar = false;
    emit vm->changed();
    EXPECT_FALSE(view->retransBar());
}

TEST_F(TaskEditorViewTest, BackfillWritesTheRowsThenReturns) {
    addNumberedRows(2);
    addTask(QStringLiteral("task-0"), clock.current.addDays(-2));
    updateTask([](RTask& t) { t.subRefillTask = Link<RTask>(QStringLiteral("task-0")); });
    open();
    auto view = show();
    QStringList steps;
    // Two functions are passed: the first gets the rows, the second runs after the return. Each
    // notes the task the editor is on at that moment, so the list proves the order: two rows are
    // written while task-1 is open, then the remerge sees task-0.
    view->backfillBar()->setBackfill(
        [&](TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
            steps << QStringLiteral("write %1 from %2").arg(rows.size()).arg(editor.task().taskId);
        },
        [&](TaskEditorViewModel& editor) { steps << "remerge " + editor.task().taskId; });
    // Raised beforehand so that the last check can show that a backfill lowers it.
    vm->isShowQuickRetranSidebar = true;
    view->backfillBar()->backfillButton()->click();
    EXPECT_EQ(steps, (QStringList{"write 2 from task-1", "remerge task-0"}));
    EXPECT_FALSE(vm->isShowQuickRetranSidebar);
}

TEST_F(TaskEditorViewTest, ReturnRunsBackfillWhileTheBarShows) {
    addNumberedRows(2);
    addTask(QStringLiteral("task-0"), clock.current.addDays(-2));
    updateTask([](RTask& t) { t.subRefillTask = Link<RTask>(QStringLiteral("task-0")); });
    open();
    auto view = show();
    int runs = 0;
    // Only the first function is given here; that is enough for Return to run the backfill.
    view->backfillBar()->setBackfill([&](TaskEditorViewModel&, const QList<RSubtitle>&) { ++runs; });
    // Qt gives keyboard focus only within an active window, so the test waits for activation
    // before focusing the table. The key goes to the table and not to the bar, as it would for a
    // user working in the rows.
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get(), kWindowWaitMs));
    view->table()->setFocus();
    QTest::keyClick(view->table(), Qt::Key_Return);
    EXPECT_EQ(runs, 1);
}

// Renders the column with a few rows; QUILLON_EDITOR_TABLE_SHOT names a PNG to write.
TEST_F(TaskEditorViewTest, RendersRowsWithSpeakersMarksAndHighlights) {
    const QList<RSubtitle> rows = addRows({
        {1, 0, 2400, "Welcome back to the show, everyone.", "Ana", "Bienvenidos de nuevo."},
        {2, 2400, 5100, "Today we talk about tidal energy and why it matters.", "Bo", ""},
        {3, 5100, 7000, "Tidal power is steady.", "Ana", "La energía mareomotriz es estable."},
        {4, 7000, 9800, "An erased line that nobody wants.", "", ""},
        {5, 9800, 12000, "A line with a memo under it.", "Bo", ""},
    });
    writeRow(rows.at(0).id, [](RSubtitle& r) { r.marked = 1; });
    writeRow(rows.at(1).id, [](RSubtitle& r) {
        r.merge = true;
        // 2700 is this row's own length: 5100 - 2400 ms.
        r.tlen = 2700;
        // The key occurs in the row's text, so there is a match to highlight.
        r.matchKeys = QStringLiteral("energy");
        r.warn = true;
    });
    writeRow(rows.at(2).id, [](RSubtitle& r) { r.editable = true; });
    writeRow(rows.at(3).id, [](RSubtitle& r) {
        r.erased = true;
        r.dupli = true;
    });
    writeRow(rows.at(4).id, [](RSubtitle& r) {
        r.memo = QStringLiteral("Check the name spelling.");
        r.memoState = MemoState::view;
        r.highlight = true;
    });
    updateTask([](RTask& t) {
        t.showSpeaker = true;
        t.showText1 = true;
    });
    open();
    // Set after open(), because it lives in the view model and not in the stored task.
    vm->projectSpeakers = {"Ana", "Bo"};
    auto view = show({900, 420});
    vm->setStSelection({rows.at(2).id});
    settle();
    // The picture is only checked for existing; how the rows look is left to whoever opens the
    // PNG. grab() renders the widget itself, so other windows cannot cover it.
    const QImage shot = view->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (const QByteArray out = qgetenv("QUILLON_EDITOR_TABLE_SHOT"); !out.isEmpty())
        shot.save(QString::fromLocal8Bit(out));
}

} // namespace

namespace {

// A cell of the row as the table's delegate paints it, black on white.
QImage paintCell(SubtitleTableView& table, qint64 rowId, TableColumn column, QSize size) {
    SubtitleTableModel& model = *table.tableModel();
    // Row and column are looked up by id and by kind, because the positions shift with filters and
    // with the columns switched on.
    const QModelIndex index = model.index(model.positionOf(rowId), model.sectionOf(column));
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    // Enabled only: the row is painted as unselected even when it is selected in the view, so no
    // selection colour gets into the pixel checks.
    option.state = QStyle::State_Enabled;
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::Base, Qt::white);
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    table.rowDelegate()->paint(&painter, option, index);
    return image;
}

QImage paintTimeCell(SubtitleTableView& table, qint64 rowId) {
    // The same 240 by 70 area is passed to timeParts() further down, so the picture and the
    // computed parts describe the same cell.
    return paintCell(table, rowId, TableColumn::timestamp, {240, 70});
}

// What a picture of a cell holds: strong red (the chapter label), strong
// blue (the chunk mark) and the darkest grey of its other pixels.
struct CellInk {
    QList<QPoint> red, blue;
    // Stays 255 when nothing but red, blue or near-white was drawn.
    int darkest = 255;
    double inkY = 0; // mean height of the dark (text) pixels
    explicit CellInk(const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The limits allow for shades: (0, 122, 255) still counts as blue, since green may
                // go up to 169. Coloured pixels leave the chain here and do not affect darkest or
                // inkY.
                if (c.red() > 180 && c.green() < 120 && c.blue() < 120)
                    red << QPoint(x, y);
                else if (c.blue() > 180 && c.red() < 100 && c.green() < 170)
                    blue << QPoint(x, y);
                else if (const int g = qGray(c.rgb()); g < 250) {
                    darkest = std::min(darkest, g);
                    // Only clearly dark pixels enter the mean, so the pale edges of smoothed
                    // letters do not pull it. A dimmed row may have none at all.
                    if (g < 160) {
                        inkY += y;
                        ++dark;
                    }
                }
            }
        // Until here inkY is a sum. Without dark pixels it becomes -1, which also avoids a
        // division by zero.
        inkY = dark ? inkY / dark : -1;
    }
    double redY() const {
        double sum = 0;
        for (const QPoint& p : red)
            sum += p.y();
        // -1 is above every real row of pixels, so a missing label would pass a "stands higher"
        // comparison. Callers check red separately for that reason.
        return red.isEmpty() ? -1 : sum / red.size();
    }
};

TEST_F(TaskEditorViewTest, TheTimestampCellShowsChaptersChunksStreamFilesAndDimsErasedRows) {
    SettingsStore::write(SettingsKey::inspector_tab_chapters, true);
    // Both settings are written before the view is built, so a value left from elsewhere cannot
    // change what the cells draw.
    SettingsStore::write(SettingsKey::editor_edit_mode, false);
    const QList<RSubtitle> rows = addRows({{1, 0, 2000, "Opening words"},
                                           {2, 2000, 4000, "A plain row"},
                                           {3, 4000, 6000, "A chunk starts here"},
                                           {4, 6000, 8000, "The second chapter"},
                                           {5, 8000, 10000, "An erased row"}});
    writeRow(rows[2].id, [](RSubtitle& r) { r.chunkFirst = true; });
    writeRow(rows[4].id, [](RSubtitle& r) { r.erased = true; });
    open();
    auto view = show();
    SubtitleTableView& table = *view->table();
    vm->setStSelection({rows[3].id});
    vm->addChapterAtSelection(); // chapters start at the first and the selected row
    settle();

    struct Case {
        const char* name;
        qint64 id;
        bool chapterLabel;
        bool chunkMark;
        bool dimmed;
    };
    // One row for each look, with a plain one as the control. The ids are one higher than the
    // indices: rows[3] is the selected row with id 4.
    const Case cases[] = {
        {"first chapter", rows[0].id, true, false, false}, {"plain", rows[1].id, false, false, false},
        {"chunk start", rows[2].id, false, true, false},   {"second chapter", rows[3].id, true, false, false},
        {"erased", rows[4].id, false, false, true},
    };
    for (const Case& c : cases) {
        const CellInk ink(paintTimeCell(table, c.id));
        EXPECT_EQ(!ink.red.isEmpty(), c.chapterLabel) << c.name;
        EXPECT_EQ(!ink.blue.isEmpty(), c.chunkMark) << c.name;
        // Primary text is near black; an erased row's is faint but present.
        if (c.dimmed) {
            // The lower limit tells dimmed text from normal text, which must be below 80; the
            // upper one proves that something was drawn at all.
            EXPECT_TRUE(ink.darkest > 120 && ink.darkest < 240) << c.name << " " << ink.darkest;
        } else {
            EXPECT_LT(ink.darkest, 80) << c.name;
        }
        if (c.chapterLabel) {
            EXPECT_LT(ink.redY(), ink.inkY) << c.name << ": the label stands over the range";
        }
        for (const QPoint& p : ink.blue)
            ASSERT_LT(p.x(), 20) << c.name << ": the mark stands before the range";
    }
    // Rows with a chapter label are taller than a one-line row.
    SubtitleTableModel& model = *table.tableModel();
    EXPECT_GT(table.rowHeight(model.positionOf(rows[0].id)), table.rowHeight(model.positionOf(rows[1].id)));

    // The labels follow the inspector's chapter switch.
    SettingsStore::write(SettingsKey::inspector_tab_chapters, false);
    settle();
    EXPECT_TRUE(CellInk(paintTimeCell(table, rows[0].id)).red.isEmpty());
    // With the label gone, the first row must shrink back to the height of the plain one, so row
    // heights are worked out again on this setting too.
    EXPECT_EQ(table.rowHeight(model.positionOf(rows[0].id)), table.rowHeight(model.positionOf(rows[1].id)));
    SettingsStore::write(SettingsKey::inspector_tab_chapters, true);
    settle();

    // In a live task a new stream file shows as a block; a click on it keeps
    // only that file's rows.
    writeRow(rows[1].id, [](RSubtitle& r) {
        r.sid = 12;
        r.chunkFirst = true;
    });
    // rows[1] and rows[4] share file 12, while rows[2] has file 13. rows[2] still has chunkFirst
    // from above, so both rows looked at next would show a chunk mark if the task were not live.
    writeRow(rows[2].id, [](RSubtitle& r) { r.sid = 13; });
    writeRow(rows[4].id, [](RSubtitle& r) {
        r.sid = 12;
        // Cleared so that erasure plays no part in which rows the click keeps.
        r.erased = false;
    });
    updateTask([](RTask& t) { t.fileKind = TaskFileKind::stream; });
    settle();
    for (qint64 id : {rows[1].id, rows[2].id}) {
        const CellInk ink(paintTimeCell(table, id));
        EXPECT_TRUE(ink.blue.isEmpty()) << "no chunk mark in a live task";
        EXPECT_LT(ink.darkest, 200);
        const SubtitleRowDelegate::TimeParts parts = table.rowDelegate()->timeParts(stored(id), QRect(0, 0, 240, 70));
        EXPECT_EQ(parts.look.content, RowTimeCell::Content::streamFileBlock);
        EXPECT_TRUE(parts.block.contains(parts.range));
    }
    const QModelIndex index = model.index(model.positionOf(rows[1].id), model.sectionOf(TableColumn::timestamp));
    QStyleOptionViewItem option;
    // The table's real cell is used here instead of the 240 by 70 picture, because the click
    // position has to be in viewport coordinates.
    option.rect = table.visualRect(index);
    const QPoint at = table.rowDelegate()->timeParts(stored(rows[1].id), option.rect).block.center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, table.viewport()->mapToGlobal(at), Qt::LeftButton, {}, {});
    // The release is handed to the delegate directly, without a press before it; true means the
    // delegate used the event.
    EXPECT_TRUE(table.rowDelegate()->editorEvent(&release, &model, option, index));
    settle();
    // Ids 2 and 5 remain: file 12 only. Row 3 of file 13 and the two rows without a file number
    // set are filtered out.
    EXPECT_EQ(ids(vm->subtitles()), (QList<qint64>{rows[1].id, rows[4].id}));
}

TEST_F(TaskEditorViewTest, PlaceholderRowsAreAsTallAsTheShownTextLines) {
    addNumberedRows(1);
    open();
    auto view = show();
    SubtitleRowDelegate* delegate = view->table()->rowDelegate();
    // The base for all comparisons below: one text line at the default font size.
    const int one = delegate->placeholderHeight();
    updateTask([](RTask& t) { t.showText1 = true; });
    settle();
    const int two = delegate->placeholderHeight();
    // With both texts off, the placeholder must shrink below one line's height, not stop at it.
    updateTask([](RTask& t) {
        t.showText = false;
        t.showText1 = false;
    });
    settle();
    const int none = delegate->placeholderHeight();
    EXPECT_GT(two, one);
    EXPECT_LT(none, one);
    // A bigger font makes them grow with the real rows.
    updateTask([](RTask& t) { t.showText = true; });
    settle();
    // The source text is on again and the translation off, as when the base was measured, so only
    // the font size differs. The value is passed as a qint64 explicitly.
    SettingsStore::write(SettingsKey::st_font_size, qint64(40));
    settle();
    EXPECT_GT(delegate->placeholderHeight(), one);
}

// The bands of rows of a picture that hold dark (text) pixels.
int inkBands(const QImage& image) {
    // Counts the changes from a blank row of pixels to an inked one. Ink at y 5 to 14 and 25 to 34
    // gives 2. Lines are told apart only if at least one blank row lies between them.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // One dark pixel anywhere across the width is enough, so the dot of an "i" normally joins
        // the band of the taller letters beside it. The scan stops at the first hit.
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

QImage paintSubtitleCell(SubtitleTableView& table, qint64 rowId, int height) {
    // 600 is also the width the tests pass to rowHeight(), so a height worked out there fits the
    // text drawn here.
    return paintCell(table, rowId, TableColumn::subtitle, {600, height});
}

// A two-line cue keeps its line break: the Subtitle cell draws two lines
// ("sure." over "I've", not "sure.I've") and the row is a line taller.
TEST_F(TaskEditorViewTest, ATwoLineCueIsDrawnAsTwoLinesInARowThatFitsThem) {
    const QList<RSubtitle> rows = addRows({{1, 0, 2400, "Oh, sure.\nI've been there."}, {2, 2400, 5100, "Oh, sure."}});
    open();
    auto view = show();
    SubtitleTableView& table = *view->table();
    SubtitleRowDelegate* delegate = table.rowDelegate();
    QFont font = QApplication::font();
    // Builds the font from the same size setting the delegate uses, so that one line's height can
    // be measured independently of it.
    font.setPixelSize(delegate->settings().fontSize);
    const int lineHeight = QFontMetrics(font).height();
    const int twoLines = delegate->rowHeight(stored(rows.at(0).id), 600);
    const int oneLine = delegate->rowHeight(stored(rows.at(1).id), 600);
    // One pixel is allowed for rounding.
    EXPECT_GE(twoLines - oneLine, lineHeight - 1);
    SubtitleTableModel& model = *table.tableModel();
    // The table's row is compared at the real column width, not at 600, since wrapping depends on
    // it.
    EXPECT_EQ(table.rowHeight(model.positionOf(rows.at(0).id)),
              table.rowDelegate()->rowHeight(stored(rows.at(0).id), table.subtitleColumnWidth()));

    EXPECT_EQ(inkBands(paintSubtitleCell(table, rows.at(0).id, twoLines)), 2);
    EXPECT_EQ(inkBands(paintSubtitleCell(table, rows.at(1).id, oneLine)), 1);
}

// A text far longer than the table can show (one line of ten million
// characters, or a hundred thousand short lines) is laid out only as far as
// the table shows it: the row is no taller than the table, follows its
// height, ends in an ellipsis, and the table shows, scrolls and paints at
// once; the row keeps its text.
TEST_F(TaskEditorViewTest, AnOverlongTextIsShownOnlyAsFarAsTheTableShowsIt) {
    // 27 characters times 370371 gives 10,000,017 in a single line. The second text has 100,000
    // breaks instead, so wrapping and line splitting are both put under load.
    const QString words = QStringLiteral("lorem ipsum dolor sit amet ").repeated(370371);
    const QString lines = QStringLiteral("short line\n").repeated(100000);
    const QList<RSubtitle> rows = addRows({{1, 0, 900, words}, {2, 900, 1800, lines}, {3, 1800, 2700, "the next row"}});
    open();
    auto view = show({900, 600});
    SubtitleTableView& table = *view->table();
    SubtitleTableModel& model = *table.tableModel();
    for (const RSubtitle& row : rows.mid(0, 2)) {
        const int position = model.positionOf(row.id);
        table.scrollTo(model.index(position, model.sectionOf(TableColumn::subtitle)));
        table.viewport()->repaint();
        EXPECT_LE(table.rowHeight(position), table.viewport()->height()) << row.id;
        // The lower limit catches the opposite mistake: a cut that leaves the row only a line or
        // two high.
        EXPECT_GT(table.rowHeight(position), table.viewport()->height() / 2) << row.id;
    }
    // A lower table must bring the heights down again; those worked out for 600 pixels would be
    // too tall now.
    view->resize(900, 400);
    settle();
    for (const RSubtitle& row : rows.mid(0, 2))
        EXPECT_LE(table.rowHeight(model.positionOf(row.id)), table.viewport()->height()) << row.id;
    // (How soon the table shows them, against the minutes the whole texts
    // took, is bench_rest_and_open's.)
    EXPECT_EQ(stored(rows.at(0).id).text, words);
    EXPECT_EQ(stored(rows.at(1).id).text, lines);

    // The cut is shown: the text ends in the ellipsis, and its last line
    // stands whole in the row (the row's padding under it stays blank).
    SubtitleRowDelegate* delegate = table.rowDelegate();
    const QString shown = delegate->shownText(stored(rows.at(0).id), QStringLiteral("text"), 600);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.right(20).toStdString();
    // Without its last character, the ellipsis, the shown text must be an exact beginning of the
    // full one. The short third row, checked next, comes back whole and without an ellipsis.
    EXPECT_TRUE(words.startsWith(shown.chopped(1)));
    EXPECT_EQ(delegate->shownText(stored(rows.at(2).id), QStringLiteral("text"), 600), "the next row");
    for (const RSubtitle& row : rows.mid(0, 2)) {
        const int height = delegate->rowHeight(stored(row.id), 600);
        const QImage image = paintSubtitleCell(table, row.id, height);
        // Looks at the bottom three pixel rows alone: any ink there means that a line runs into
        // the edge.
        EXPECT_EQ(inkBands(image.copy(0, height - 3, 600, 3)), 0) << row.id << ": the last line is cut off";
        EXPECT_GE(inkBands(image), 10) << row.id;
    }
}

TEST_F(TaskEditorViewTest, ThumbnailsKeepTheirHeightWhetherOrNotTheFileExists) {
    const QList<RSubtitle> rows = addRows({{1, 3723004, 3724000, "with picture"}, {2, 0, 900, "without"}});
    // 3723004 ms is 1 h (3600000) + 2 min (120000) + 3 s (3000) + 4 ms, which gives 01_02_03_004.
    // The picture is saved under this name below.
    EXPECT_EQ(rows.at(0).thumbnailFileName(), "01_02_03_004.png");
    writeRow(rows.at(0).id, [](RSubtitle& r) { r.thumbnail = true; });
    updateTask([](RTask& t) { t.thumbnailShowIn = ThumbnailShowIn::subtitle; });
    SettingsStore::write(SettingsKey::thumbnail_view_size, ThumbnailViewSize::ultra);
    open();
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The folder comes from the opened project, so this has to follow open(). Only the first row
    // gets a file.
    ASSERT_TRUE(picture.save(QDir(vm->project().thumbnailsFolder()).filePath("01_02_03_004.png")));
    auto view = show();
    SubtitleRowDelegate* delegate = view->table()->rowDelegate();
    EXPECT_GE(delegate->rowHeight(stored(rows.at(0).id), 600), 244);
    // The second row has neither the flag nor a file, yet it reserves the same height, so rows do
    // not jump when a picture is missing.
    EXPECT_GE(delegate->rowHeight(stored(rows.at(1).id), 600), 244);
    // Once thumbnails are shown in the waveform instead, the Subtitle cell no longer reserves room
    // for them.
    updateTask([](RTask& t) { t.thumbnailShowIn = ThumbnailShowIn::waveform; });
    settle();
    EXPECT_LT(delegate->rowHeight(stored(rows.at(1).id), 600), 100);
}

TEST_F(TaskEditorViewTest, TypingDoesNotMoveTheSelectionAndDeleteAsksTheEditor) {
    const QList<RSubtitle> rows = addNumberedRows(5);
    open();
    auto view = show();
    SubtitleTableView* table = view->table();
    vm->setStSelection({rows.at(0).id});
    table->setFocus();
    // Qt's item views search for typed text and jump to the match. "row 4" is the text of the
    // fourth row, so the selection would leave row 0 if that search were active.
    QTest::keyClicks(table, "row 4");
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{rows.at(0).id}));
    // The answer is set before the key press because the question is put while the key is handled.
    // Declining it leaves all five rows.
    port.answer = false;
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(port.questions.size(), 1);
    EXPECT_EQ(vm->subtitles().size(), 5);
}

TEST_F(TaskEditorViewTest, ToastsShowForThreeSecondsAndLowerTheFlag) {
    addNumberedRows(1);
    open();
    auto view = show();
    ASSERT_NE(view->toast(), nullptr);
    EXPECT_EQ(view->toast()->duration(), 3.0);
    vm->raiseToast(QStringLiteral("Copied"));
    settle();
    EXPECT_TRUE(view->toast()->hasPendingDismissal());
    // Of the 3000 ms, up to one second may already have gone in settle().
    EXPECT_GT(view->toast()->pendingDismissalMs(), 2000);
    // Its three seconds run on the event loop's timer, late on a loaded machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !vm->showToast; }, 15000));
    // Lowering the flag takes the toast off the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->toast()->toastView() == nullptr; }, 15000));
}

TEST_F(TaskEditorViewTest, AClickPicksTheTextLineItLandsOn) {
    const QList<RSubtitle> rows = addRows({{1, 0, 900, "source", "", "translation"}});
    // The memo is given in its edit state, and is expected as the last line in all four cases.
    writeRow(rows.at(0).id, [](RSubtitle& r) {
        r.memo = QStringLiteral("a note");
        r.memoState = MemoState::edit;
    });
    struct Case {
        bool showText, showText1, translateFirst;
        QStringList fromTop; // the key of each line, top to bottom
    };
    // The third case has translateFirst on with the source text hidden: the order must not bring
    // the hidden line back.
    const Case cases[] = {
        {true, true, false, {"text", "translation", "memo"}},
        {true, true, true, {"translation", "text", "memo"}},
        {false, true, true, {"translation", "memo"}},
        {true, false, false, {"text", "memo"}},
    };
    open();
    auto view = show();
    SubtitleRowDelegate* delegate = view->table()->rowDelegate();
    const QRect cell(0, 0, 600, 400);
    for (const Case& c : cases) {
        updateTask([&](RTask& t) {
            t.showText = c.showText;
            t.showText1 = c.showText1;
        });
        SettingsStore::write(SettingsKey::preview_srt_translate_first, c.translateFirst);
        settle();
        // Makes the delegate take up the new order before it is asked for keys.
        delegate->reloadSettings();
        QStringList keys;
        // Walks down the row in steps of 2 pixels and notes a key only when it changes, so text,
        // text, translation, memo becomes three entries. A gap between lines that gave another
        // key, or a line met twice, would show up as an extra entry.
        for (int y = 0; y < delegate->rowHeight(stored(rows.at(0).id), 600); y += 2) {
            const QString key = delegate->subtitleKeyAt(stored(rows.at(0).id), cell, y);
            if (keys.isEmpty() || keys.last() != key)
                keys << key;
        }
        EXPECT_EQ(keys, c.fromTop) << c.showText << c.showText1 << c.translateFirst;
    }
}

TEST_F(TaskEditorViewTest, ADoubleClickOpensTheRowsTextForEditing) {
    const QList<RSubtitle> rows = addNumberedRows(3);
    open();
    auto view = show();
    SubtitleTableView* table = view->table();
    QSignalSpy started(table, &SubtitleTableView::rowEditingStarted);
    const QRect cell = table->visualRect(table->indexOfRow(rows.at(1).id));
    // Item views receive mouse events on their viewport, and visualRect() is in the same
    // coordinates.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    // The double click is written to the row as editable, and it also opens the editor. No cell
    // editor factory is set here, so that editor is the plain QLineEdit.
    EXPECT_TRUE(stored(rows.at(1).id).editable);
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.first().first().toLongLong(), rows.at(1).id);
    auto* edit = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "row 2");
}

} // namespace
