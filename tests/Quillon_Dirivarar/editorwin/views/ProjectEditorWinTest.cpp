// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's widgets over a transcribed project written into the
// test's database, and a picture of the window written into the build folder
// for a person to look at.
#include "../EditorWinFixture.h"

#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorView.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Each test starts from the five rows and the project that the constructor puts into the store,
// opens a real window with openWindow, and drives it through toolbar actions, keys, the mouse or
// the view model. It then compares up to three places that have to agree: the widgets, the
// TaskEditorViewModel of the window's session, and the RProject or RSubtitle objects read back
// from the store.
class EditorWinViewsTest : public EditorWinTest {
protected:
    // Rows and project have to be stored before openWindow builds a window over them. The texts
    // are part of later expectations: the replace test counts on "we" standing in the first four
    // rows and not in the fifth, and WindowPicture counts on five rows, each with ink in its
    // visible cells.
    EditorWinViewsTest() {
        addRows({{1, 0, 2400, "Welcome to the weekly planning meeting.", "Anna", "Bienvenue à la réunion."},
                 {2, 2400, 5100, "First, a quick look at last week's numbers.", "Anna"},
                 {3, 5100, 8800, "Sales went up by twelve percent.", "Ben"},
                 {4, 8800, 12000, "That is better than we planned for.", "Ben"},
                 {5, 12000, 15500, "Let's talk about the new release next.", "Anna"}});
        // The side-by-side layout with the preview shown is the starting state that WindowPicture
        // measures and that ToolbarButtonsRearrangeThePanels changes step by step. The file name
        // is also where the awaited window title "weekly-planning" comes from.
        updateProject([](RProject& p) {
            p.fileName = QStringLiteral("weekly-planning.mp4");
            p.editorLayout = EditorLayout::hstack;
            p.editorShowPreview = true;
        });
    }

    // The caller owns the window, so resetting or leaving the pointer's scope destroys it, which
    // the closing test relies on. The wait for exposure comes before the return because the tests
    // read visibility, focus and pixels. It is an EXPECT because a fatal ASSERT needs a function
    // that returns void; after a timeout the test still gets its window.
    std::unique_ptr<ProjectEditorWin> openWindow() {
        auto win = std::make_unique<ProjectEditorWin>(services, project, task, std::nullopt, QSizeF(1280, 760));
        win->resize(1280, 760);
        win->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win.get(), kWindowWaitMs));
        return win;
    }

    // A member of the fixture, so it outlives the windows, which are locals of the test bodies.
    ProjectEditorWinServices services{sessionServices(), {}, nullptr, nullptr, false};
};

// The window's picture: the toolbar over the rows, each row's text drawn in
// its cell, and the dark video area on the right in the side-by-side layout.
TEST_F(EditorWinViewsTest, WindowPicture) {
    auto win = openWindow();
    // The title is polled with the event loop running instead of being read once, so it may also
    // be set a little after the window is shown. It is the project's file name without ".mp4".
    EXPECT_TRUE(QTest::qWaitFor([&] { return win->windowTitle() == QStringLiteral("weekly-planning"); }, kWindowWaitMs))
        << win->windowTitle().toStdString();
    auto* rows = win->findChild<QTableWidget*>(QStringLiteral("rowsStandIn"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rowCount(), 5);
    EXPECT_EQ(win->toolbar()->objectName(), ProjectEditorWin::kToolbarId);
    // grab() renders the widget tree itself, so other windows on the screen cannot get into the
    // picture. The checks below use widget coordinates directly as pixel positions, which presumes
    // one picture pixel for each widget unit.
    const QImage picture = win->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const QString path = QDir(QStringLiteral(QUILLON_SCREENSHOT_DIR)).filePath(QStringLiteral("editor-window.png"));
    picture.save(path); // for a person to look at

    // Moves a rectangle from the widget's own coordinates to those of the window, and so of the
    // picture: a cell at (0, 30) in a viewport placed at (10, 60) lands at (10, 90). Clipping to
    // the picture keeps the pixel reads below inside the image.
    const auto inWindow = [&](const QWidget& widget, QRect area) {
        return area.translated(widget.mapTo(win.get(), QPoint(0, 0))).intersected(picture.rect());
    };
    // Pixels of an area that stand out from its own background (its corner).
    const auto inkIn = [&](const QRect& area) {
        // QRect's right and bottom are inclusive, so this samples one pixel in from the corner and
        // misses a grid line drawn along the cell's last column or row.
        const int background = qGray(picture.pixel(area.right() - 1, area.bottom() - 1));
        // A pixel counts when its grey differs from the background by more than 80, lighter or
        // darker. On a background of 250, text of 30 counts (220 apart) while a faint shade of 180
        // does not (70 apart), so the same measure serves light and dark areas.
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += std::abs(qGray(picture.pixel(x, y)) - background) > 80;
        return ink;
    };
    const QRect toolbar = inWindow(*win->toolbar(), win->toolbar()->rect());
    const QRect table = inWindow(*rows->viewport(), rows->viewport()->rect());
    const QRect video = inWindow(*win->editorView()->playerArea(), win->editorView()->playerArea()->rect());
    EXPECT_GT(inkIn(toolbar), 20) << "the toolbar's buttons";
    EXPECT_LE(toolbar.bottom(), table.top());
    EXPECT_LT(table.right(), video.left()) << "the rows on the left, the video on the right";
    for (int row = 0; row < rows->rowCount(); ++row) {
        for (int column = 0; column < rows->columnCount(); ++column) {
            if (rows->isColumnHidden(column))
                continue;
            // visualRect gives viewport coordinates, so the mapping starts at the viewport and not
            // at the table, whose headers would shift the result. A cell scrolled out of view
            // would have no pixels to count, so all five rows have to fit into the window.
            const QRect cell = inWindow(*rows->viewport(), rows->visualRect(rows->model()->index(row, column)));
            EXPECT_GT(inkIn(cell), 10) << "row " << row << " column " << column;
        }
    }
    int dark = 0;
    for (int y = video.top(); y <= video.bottom(); ++y)
        for (int x = video.left(); x <= video.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 40;
    // Only more than half has to be darker than grey 40, which leaves room for anything light
    // drawn over the video. An area of 400 by 300 has 120000 pixels and needs at least 60001 dark
    // ones.
    EXPECT_GT(dark, video.width() * video.height() / 2) << "the video area is dark";
}

// A dictionary pass runs beside the rows: a strip of the window shows its
// progress and a Cancel that asks the neighbours to stop the pass; nothing
// holds the window meanwhile, and the strip goes with the pass.
TEST_F(EditorWinViewsTest, ADictionaryPassShowsItsProgressWithACancelBesideTheRows) {
    auto win = openWindow();
    TaskEditorViewModel& vm = *win->session().taskEditor();
    // The strip exists from the start and is merely hidden, so it can be found before any pass
    // runs, and the same pointer serves for the whole test.
    auto* strip = win->findChild<QWidget*>(QStringLiteral("dictPassProgress"));
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible());
    vm.setDictPass(true, 0.25);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->findChild<QLabel*>(QStringLiteral("dictPassLabel"))->text(), Texts::textApplyingTheDictionary());
    auto* bar = strip->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    // The bar counts in thousandths of the pass: 0.25 becomes 250, and 0.5 below becomes 500.
    EXPECT_EQ(bar->value(), 250);
    vm.setDictPass(true, 0.5);
    EXPECT_EQ(bar->value(), 500);
    // A progress dialog that blocked the window would show up here as the active modal widget.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window stays open to the person";
    auto* cancel = strip->findChild<QPushButton*>(QStringLiteral("dictPassCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), MText::sysCancel());
    // The click only sends the request, which the fixture's neighbours record by name. The strip
    // is not expected to go yet: that happens when the pass itself is reported as ended by
    // setDictPass(false, 1).
    cancel->click();
    EXPECT_TRUE(neighbours.calls.contains("cancel dictionary"));
    vm.setDictPass(false, 1);
    EXPECT_FALSE(strip->isVisible()) << "the strip goes once the pass ends";
}

// The presses build on each other. The first press of the left button moves the inspector column
// to the front of the splitter, and the second press of the same button hides it. The up button
// then turns the splitter vertical without bringing the hidden preview back. Reordering the steps
// changes what each press is expected to do.
TEST_F(EditorWinViewsTest, ToolbarButtonsRearrangeThePanels) {
    auto win = openWindow();
    ProjectEditorView& view = *win->editorView();
    TaskEditorViewModel& vm = *win->session().taskEditor();
    // Triggers the action directly, so the position of its button does not matter. The id has to
    // be the action's exact object name, since the lookup result is used at once.
    auto press = [&](const char* id) { win->toolbar()->findChild<QAction*>(QString::fromLatin1(id))->trigger(); };

    EXPECT_EQ(view.splitter()->widget(0), view.editorColumn());
    EXPECT_EQ(view.splitter()->widget(1), view.inspectorColumn());
    press("editorLeftPreview");
    EXPECT_EQ(vm.projectEditorLayout(), EditorLayout::hstackLeft);
    EXPECT_EQ(view.splitter()->widget(0), view.inspectorColumn());
    press("editorLeftPreview");
    EXPECT_FALSE(view.inspectorColumn()->isVisible());
    EXPECT_TRUE(view.editorColumn()->isVisible());
    press("editorUpPreview");
    EXPECT_EQ(view.splitter()->orientation(), Qt::Vertical);
    EXPECT_EQ(view.splitter()->widget(0), view.playerArea());
    EXPECT_FALSE(view.playerArea()->isVisible()); // the preview stays hidden
    // Called on the view model and not through the toolbar, which shows that the view follows the
    // model's state whoever changes it. In this layout neither the splitter nor the editor column
    // is visible.
    vm.toggleFullScreenLayout();
    EXPECT_FALSE(view.splitter()->isVisible());
    EXPECT_FALSE(view.editorColumn()->isVisible());
}

// Dragging the divider must not write to the store on each move. The width is stored once
// kSplitSaveDelayMs has gone by, so the test reads the store three times: before the drag, right
// after the release, and after the delay.
TEST_F(EditorWinViewsTest, ASplitIsStoredOnceTheDragEnds) {
    auto win = openWindow();
    ProjectEditorView& view = *win->editorView();
    QSplitter& splitter = *view.splitter();
    QWidget* handle = splitter.handle(1);
    ASSERT_NE(handle, nullptr);
    const double before = ObjectStore::object<RProject>(project.projectId)->editorLeftWidth;
    const QPoint start = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    // Eight moves of 10 pixels to the left give the splitter several intermediate positions, any
    // of which would show up in the store if moves were written directly.
    for (int dx = 10; dx <= 80; dx += 10)
        QTest::mouseMove(handle, start + QPoint(-dx, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(-80, 0));
    // Nothing is written while the divider moves.
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->editorLeftWidth, before);
    // qWait keeps the event loop running, so a delayed save can happen during the wait; a plain
    // sleep would hold it back. The extra 200 ms allow for a slow machine.
    QTest::qWait(ProjectEditorView::kSplitSaveDelayMs + 200);
    const double stored = ObjectStore::object<RProject>(project.projectId)->editorLeftWidth;
    EXPECT_NE(stored, before);
    // The store and the view model have to hold the same width, or the window would open next time
    // with a different split from the one last shown.
    EXPECT_EQ(stored, win->session().taskEditor()->projectLeftWidth);
    EXPECT_GE(stored, 600);
}

TEST_F(EditorWinViewsTest, TheFilterChipShowsTheSegmentAndClearsIt) {
    auto win = openWindow();
    TaskEditorViewModel& vm = *win->session().taskEditor();
    EditorTopToolbar& bar = *win->editorView()->topToolbar();
    EXPECT_FALSE(bar.filteringChip()->isVisible());
    // Switches to the task already open, now with segment 0 as the filter. Zero is a real segment
    // here: the chip has to appear because the optional is set, not because its value is other
    // than zero.
    vm.switchTask(vm.task(), std::nullopt, 0);
    EXPECT_TRUE(bar.filteringChip()->isVisible());
    QTest::mouseClick(bar.filteringChip(), Qt::LeftButton);
    EXPECT_FALSE(vm.filteringSID.has_value());
    EXPECT_FALSE(bar.filteringChip()->isVisible());
}

// The height is changed in the view model alone, so the store can only learn it while the window
// is destroyed. The session goes with the window, which is why the result is read from the store
// by the project's id.
TEST_F(EditorWinViewsTest, ClosingTheWindowStoresTheLayout) {
    auto win = openWindow();
    win->session().taskEditor()->projectUpHeight = 333;
    win.reset();
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->editorUpHeight, 333);
}

TEST_F(EditorWinViewsTest, KeysReachTheEditorAndTheSearchBarFollows) {
    auto win = openWindow();
    // A widget has keyboard focus in Qt only while its window is active, and the hasFocus checks
    // below depend on that.
    win->activateWindow();
    TaskEditorViewModel& vm = *win->session().taskEditor();
    EditorTopToolbar& bar = *win->editorView()->topToolbar();
    auto* rows = win->findChild<QTableWidget*>(QStringLiteral("rowsStandIn"));
    rows->setFocus();
    ASSERT_TRUE(vm.isFindMode);
    // isVisibleTo asks whether the field itself is hidden within the bar, whatever the state of
    // the bar's own parents.
    EXPECT_FALSE(bar.replaceField()->isVisibleTo(&bar));
    // Command+R: replace mode, which ends find mode, and the keyword field takes the focus.
    QTest::keyClick(rows, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(vm.isReplaceMode);
    EXPECT_FALSE(vm.isFindMode);
    EXPECT_TRUE(bar.replaceField()->isVisibleTo(&bar));
    EXPECT_TRUE(bar.keywordField()->hasFocus());
    // Escape in the field gives the focus back and keeps the keyword.
    QTest::keyClicks(bar.keywordField(), QStringLiteral("sales"));
    QTest::keyClick(bar.keywordField(), Qt::Key_Escape);
    EXPECT_FALSE(bar.keywordField()->hasFocus());
    EXPECT_EQ(vm.stKeyword, QStringLiteral("sales"));
    // Command+F: back to find mode.
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(vm.isFindMode);
    EXPECT_FALSE(vm.isReplaceMode);
    EXPECT_FALSE(bar.replaceField()->isVisibleTo(&bar));
}

// Replace (Return in the replace field, or its button) runs the editor's
// replace over the shown rows: literal, and only rows it changed are marked.
TEST_F(EditorWinViewsTest, ReplaceRewritesAndMarksOnlyTheRowsItChanges) {
    // Written before the window opens. With it off, each case below starts its search with Return
    // after the whole keyword is typed.
    SettingsStore::write(SettingsKey::realtime_stsearch, false);
    auto win = openWindow();
    TaskEditorViewModel& vm = *win->session().taskEditor();
    EditorTopToolbar& bar = *win->editorView()->topToolbar();
    auto* table = win->findChild<QTableWidget*>(QStringLiteral("rowsStandIn"));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(bar.replaceField()->isVisibleTo(&bar));
    QToolButton* replaceButton = nullptr;
    // The button is recognised by its translated text, so the lookup works in whichever language
    // the texts are loaded.
    for (QToolButton* button : bar.findChildren<QToolButton*>())
        if (button->text() == Texts::textReplace())
            replaceButton = button;
    ASSERT_NE(replaceButton, nullptr);
    // Reads the store afresh at each call. The order by oid makes position i mean the same row in
    // every case, which the shown and changed lists rely on.
    const auto rowsInOrder = [] { return ObjectStore::objects<RSubtitle>(Query().orderBy(QStringLiteral("oid"))); };

    // The lists hold row positions from 0, and texts[i] belongs to the row changed[i]. "|"
    // separates alternatives in the keyword, and each hit inside a word is replaced too: "weekly"
    // loses "we" and becomes "Ourekly", "twelve" becomes "tOurlve". The cases must stay in this
    // order, as the second one searches the texts that the first one wrote.
    const struct {
        QString keyword;
        QString replacement;
        bool byButton;
        QList<qsizetype> shown;
        QList<qsizetype> changed;
        QStringList texts;
    } cases[] = {
        // Found and replaced without regard to case, as the search finds them.
        {"We|First",
         "Our",
         false,
         {0, 1, 2, 3},
         {0, 1, 2, 3},
         {"Ourlcome to the Ourekly planning meeting.", "Our, a quick look at last Ourek's numbers.",
          "Sales Ournt up by tOurlve percent.", "That is better than Our planned for."}},
        // The rows as the first replace left them.
        {"Sales", "Revenue", true, {2}, {2}, {"Revenue Ournt up by tOurlve percent."}},
    };
    for (const auto& c : cases) {
        // Clears the marks of the case before. Without this, rows 0, 1 and 3 would still be marked
        // from the first case when the second expects only row 2. The loop variable is a copy, so
        // each row has to be handed back with update.
        ObjectStore::write([](WriteTxn& txn) {
            for (RSubtitle row : ObjectStore::objects<RSubtitle>(Query())) {
                row.replaced = false;
                txn.update(row);
            }
        });
        // After the first case the field holds "We|First|Our", so typing without clearing would
        // append to that.
        bar.keywordField()->clear();
        QTest::keyClicks(bar.keywordField(), c.keyword);
        QTest::keyClick(bar.keywordField(), Qt::Key_Return);
        EXPECT_EQ(vm.subtitles().size(), c.shown.size()) << c.keyword.toStdString();
        bar.replaceField()->clear();
        QTest::keyClicks(bar.replaceField(), c.replacement);
        if (c.byButton)
            replaceButton->click();
        else
            QTest::keyClick(bar.replaceField(), Qt::Key_Return);
        settle();
        const auto rows = rowsInOrder();
        for (qsizetype i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].replaced, c.changed.contains(i)) << c.keyword.toStdString() << " row " << i;
        for (qsizetype i = 0; i < c.changed.size(); ++i)
            EXPECT_EQ(rows[c.changed[i]].text, c.texts[i]);
        // The replacement joins the keyword as a further alternative, "We|First" becoming
        // "We|First|Our", so the rows just rewritten still match the search and stay in view.
        EXPECT_EQ(bar.keywordField()->text(), c.keyword + "|" + c.replacement) << "the search now finds both";
    }
}

// The test adds its own Ctrl+F action to the window and counts how often it fires. The same key
// has to reach the editor while the rows have the focus, and the action while a text field has it.
TEST_F(EditorWinViewsTest, TheEditorsKeysGoBeforeTheWindowsShortcuts) {
    auto win = openWindow();
    win->activateWindow();
    TaskEditorViewModel& vm = *win->session().taskEditor();
    int windowShortcuts = 0;
    auto* find = new QAction(win.get());
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    find->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(find, &QAction::triggered, [&] { ++windowShortcuts; });
    win->addAction(find);
    auto* rows = win->findChild<QTableWidget*>(QStringLiteral("rowsStandIn"));
    rows->setFocus();
    // A window opens in find mode, so the flag is cleared first; otherwise the check after the key
    // would pass even if the key did nothing.
    vm.isFindMode = false;
    QTest::keyClick(rows, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(vm.isFindMode);
    EXPECT_EQ(windowShortcuts, 0);
    // In a text field the window's shortcut applies.
    win->editorView()->topToolbar()->keywordField()->setFocus();
    QTest::keyClick(win->editorView()->topToolbar()->keywordField(), Qt::Key_F, Qt::ControlModifier);
    // The count covers the whole test: zero from the key pressed in the rows and one from the key
    // pressed in the field.
    EXPECT_EQ(windowShortcuts, 1);
}

} // namespace
