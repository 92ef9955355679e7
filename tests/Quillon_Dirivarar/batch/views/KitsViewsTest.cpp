// SPDX-License-Identifier: GPL-3.0-or-later
// The quick kits panel and the kits window on the offscreen platform, over
// the editor's test database with the system kits seeded.
#include "Quillon_Dirivarar/editor/EditorFixture.h"

#include "batch/KitsViewModel.h"
#include "batch/views/KitsWin.h"
#include "batch/views/QuickKitsView.h"
#include "shared/ui/FieldStarts.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

// Runs the kits panel and the kits window over one shared kits model and the editor's view model.
// The constructor stores the kits and two rows, opens the editor and shows the panel; a test then
// clicks or types, calls pump(), and reads the store, the panel or the window's table. Both views
// are rebuilt from the model, so rows and buttons are looked up by kit key after a change instead
// of being kept.
class KitsViewsTest : public EditorTest {
protected:
    KitsViewsTest() {
        // The launch's rule for fields: a stored name shows from its start.
        FieldStarts::follow();
        kits.seedSystemKits();
        // One music row and one spoken row, so a kit that erases music has exactly one row to take
        // and one to leave.
        rows = addRows({{1, 0, 1000, "[Music]"}, {2, 1000, 2000, "Hello"}});
        open();
        clock.advance(1000);
        panel = std::make_unique<QuickKitsView>(kits, *vm, false);
        panel->resize(320, 700);
        panel->show();
        pump();
    }
    ~KitsViewsTest() override {
        // Deleting a window takes its popups with it: hold the windows by guarded pointers.
        QList<QPointer<KitsWin>> windows;
        // The windows are collected before any is deleted. Deleting one may take another with it,
        // and then its guarded pointer is null and the delete below does nothing. A window left
        // over would be found by openWindow() in a later test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* win = qobject_cast<KitsWin*>(w))
                windows << win;
        for (const QPointer<KitsWin>& win : windows)
            delete win.data();
        panel.reset();
    }
    void pump() {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            // processEvents() does not carry out deleteLater() when called outside an event loop,
            // so replaced widgets would linger and still be found. The rounds repeat because one
            // rebuild can post more work.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        settle();
    }
    QStringList panelNames() const {
        QStringList names;
        // Goes from each run button to its parent and reads the name label there, so the button
        // must sit directly in the kit's row.
        for (QPushButton* run : panel->runButtons())
            names << run->parentWidget()->findChild<QLabel*>(QStringLiteral("kitName"))->text();
        return names;
    }
    // Gives nullptr when the panel does not list the kit, which is how tests check that a kit is
    // gone.
    QPushButton* runButton(const QString& key) const {
        for (QPushButton* run : panel->runButtons())
            if (run->property("kitKey").toString() == key)
                return run;
        return nullptr;
    }
    KitsWin* openWindow() {
        panel->hammerButton()->click();
        pump();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* win = qobject_cast<KitsWin*>(w))
                return win;
        return nullptr;
    }
    // The cell's widget may be the wanted one itself or a container around it, and both are
    // accepted; an empty cell or another type gives nullptr. The tests use column 0 for the name,
    // 1 for the parameter, 2 for the input, 3 for the switch and 4 for the move to the top.
    template <class W> static W* cellOf(KitsWin* win, int row, int column) {
        QWidget* cell = win->view()->table()->cellWidget(row, column);
        return cell ? (qobject_cast<W*>(cell) ? qobject_cast<W*>(cell) : cell->findChild<W*>()) : nullptr;
    }

    KitsViewModel kits;
    QList<RSubtitle> rows;
    // Declared after kits, which it refers to, so it never outlives the model.
    std::unique_ptr<QuickKitsView> panel;
};

TEST_F(KitsViewsTest, ThePanelListsTheEnabledKitsAndRunsThem) {
    EXPECT_EQ(panel->runButtons().size(), 6);
    EXPECT_EQ(runButton(QStringLiteral("sys-eraseMusicRows"))->text(), MText::sysRun());
    const QWidget* wrapRow = panel->kitRow(QStringLiteral("sys-reformatByMaxLineChars"));
    ASSERT_TRUE(wrapRow);
    EXPECT_EQ(wrapRow->findChild<QLabel*>(QStringLiteral("kitParameter"))->text(),
              Texts::textMaxCharacters() + QStringLiteral(" 37"));
    EXPECT_EQ(panel->kitRow(QStringLiteral("sys-mergeContinueSpeakerRows"))
                  ->findChild<QLabel*>(QStringLiteral("kitParameter"))
                  ->text(),
              Texts::textSeparatedByLineBreaks() + QStringLiteral(" 0"));

    runButton(QStringLiteral("sys-eraseMusicRows"))->click();
    pump();
    // Erasing sets a flag and keeps the row, so it can still be read. Only the [Music] row
    // matches, hence the 1 in the toast.
    EXPECT_TRUE(stored(rows.first().id).erased);
    EXPECT_FALSE(stored(rows.last().id).erased);
    EXPECT_EQ(vm->showToastString, QStringLiteral("✅ ") + Texts::textErasedSubtitleRows() + QStringLiteral(" -> 1 "));

    // Nothing selected: the dash split only asks for rows.
    runButton(QStringLiteral("sys-hyphenAutoFix"))->click();
    EXPECT_EQ(vm->showToastString, QStringLiteral("⚠️ ") + Texts::textPleaseSelectRows());
}

TEST_F(KitsViewsTest, TextModeListsNoSystemKit) {
    updateTask([](RTask& t) { t.taskViewStyle = RTaskViewStyle::texteditor; });
    vm->reloadRecords();
    // The task was changed in the store behind the view model, so the records are reloaded and the
    // signal that makes the panel look again is sent by hand.
    emit vm->changed();
    pump();
    EXPECT_TRUE(panel->runButtons().isEmpty());
    updateTask([](RTask& t) { t.taskViewStyle = RTaskViewStyle::table; });
    vm->reloadRecords();
    emit vm->changed();
    pump();
    // The same six come back, so the text mode hides the kits without switching them off.
    EXPECT_EQ(panel->runButtons().size(), 6);
}

TEST_F(KitsViewsTest, HoverHighlightsOneRow) {
    QWidget* music = panel->kitRow(QStringLiteral("sys-eraseMusicRows"));
    ASSERT_TRUE(music);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The enter event is sent straight to the row, so the result does not depend on where a real
    // pointer is.
    QCoreApplication::sendEvent(music, &enter);
    EXPECT_EQ(panel->hoveredKitId(), QStringLiteral("sys-eraseMusicRows"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(music, &leave);
    EXPECT_FALSE(panel->hoveredKitId().has_value());
}

TEST_F(KitsViewsTest, TheRunningJobShowsInTheHeader) {
    QLabel* text = panel->findChild<QLabel*>(QStringLiteral("kitsRunningText"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->isVisibleTo(panel.get()));
    kits.setKitRunning(Texts::textMergeByEndPunctuation());
    EXPECT_TRUE(text->isVisibleTo(panel.get()));
    EXPECT_EQ(text->text(), Texts::textMergeByEndPunctuation());
    // A running job is only announced; the run buttons stay usable.
    EXPECT_TRUE(runButton(QStringLiteral("sys-eraseMusicRows"))->isEnabled());
    kits.setKitRunning(std::nullopt);
    EXPECT_FALSE(text->isVisibleTo(panel.get()));
}

TEST_F(KitsViewsTest, TheHammerOpensAKitsWindowWhoseEditsReachThePanel) {
    KitsWin* win = openWindow();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), Texts::textKits());
    EXPECT_EQ(win->frameName(), Texts::textKits() + QStringLiteral(" Window 6"));
    QTableWidget* table = win->view()->table();
    // The window lists all the kits, ten of them, while the panel shows the six that are enabled.
    EXPECT_EQ(table->rowCount(), 10);

    const int music = win->view()->rowOf(QStringLiteral("sys-eraseMusicRows"));
    auto* name = cellOf<QLineEdit>(win, music, 0);
    ASSERT_TRUE(name);
    // The name is shown from its start; the person goes to its end to add to it.
    EXPECT_EQ(name->cursorPosition(), 0);
    name->setFocus();
    // Without the End key the cursor would still be at 0, and the mark would land in front of the
    // name.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral("!"));
    pump();
    // Typing alone stores the name; neither Return nor a change of focus is needed.
    EXPECT_TRUE(ObjectStore::object<RKit>(QStringLiteral("sys-eraseMusicRows"))->name.endsWith(u'!'));
    EXPECT_TRUE(panelNames().contains(ObjectStore::object<RKit>(QStringLiteral("sys-eraseMusicRows"))->name));

    // Switching a kit off takes it out of the panel at once and greys its row.
    cellOf<QCheckBox>(win, music, 3)->click();
    pump();
    EXPECT_EQ(panel->runButtons().size(), 5);
    EXPECT_FALSE(runButton(QStringLiteral("sys-eraseMusicRows")));
    // The row is looked up again, since the switch changed the kit and the table's widgets may
    // have been replaced.
    const int off = win->view()->rowOf(QStringLiteral("sys-eraseMusicRows"));
    // While the kit is off its name is a plain label, so there is no field left to type in.
    EXPECT_FALSE(cellOf<QLineEdit>(win, off, 0));
    ASSERT_TRUE(cellOf<QLabel>(win, off, 0));
    // Its switch still works.
    cellOf<QCheckBox>(win, off, 3)->click();
    pump();
    EXPECT_EQ(panel->runButtons().size(), 6);
}

TEST_F(KitsViewsTest, TheWindowsCells) {
    KitsWin* win = openWindow();
    ASSERT_TRUE(win);
    // The paste kit's input is a label even while it is enabled.
    kits.updateKit(QStringLiteral("sys-pasteOtherAppFormatA"), [](RKit& k) { k.enable = true; });
    pump();
    const int paste = win->view()->rowOf(QStringLiteral("sys-pasteOtherAppFormatA"));
    EXPECT_FALSE(cellOf<QComboBox>(win, paste, 2));
    EXPECT_EQ(cellOf<QLabel>(win, paste, 2)->text(), MText::sysClipboard());

    // The wrap's maximum is stored as typed.
    const int wrap = win->view()->rowOf(QStringLiteral("sys-reformatByMaxLineChars"));
    auto* param = win->view()->table()->cellWidget(wrap, 1)->findChild<QLineEdit*>(QStringLiteral("kitParam"));
    ASSERT_TRUE(param);
    param->setFocus();
    QTest::keyClick(param, Qt::Key_End);
    // The field takes a letter although the value is a number: 37 followed by a is stored as 37a.
    QTest::keyClicks(param, QStringLiteral("a"));
    pump();
    EXPECT_EQ(ObjectStore::object<RKit>(QStringLiteral("sys-reformatByMaxLineChars"))->inputParam,
              QStringLiteral("37a"));

    // The input picker offers the table's two inputs.
    auto* input = cellOf<QComboBox>(win, wrap, 2);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->count(), 2);
    EXPECT_EQ(input->currentText(), Texts::textAllRows());
    input->setCurrentIndex(0);
    // As only a choice by the user sends activated(), changing the index is not enough and the
    // signal is sent here.
    emit input->activated(0);
    pump();
    EXPECT_EQ(ObjectStore::object<RKit>(QStringLiteral("sys-reformatByMaxLineChars"))->input,
              RKitInputType::selecedRows);

    // The last row to the top: the first row of the window and of the panel.
    const int last = win->view()->table()->rowCount() - 1;
    // The key is taken before the click, because afterwards index 9 belongs to another kit. This
    // relies on the table and allKits() having the same order.
    const QString lastKey = kits.allKits().at(last).kitKey;
    cellOf<QToolButton>(win, last, 4)->click();
    pump();
    EXPECT_EQ(win->view()->rowOf(lastKey), 0);
    EXPECT_EQ(kits.allKits().first().kitKey, lastKey);
}
