// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window through the window opener: one window, the sidebar
// of the registered panes in their fixed order, and how a pane becomes the
// selected one (an opener's identifier, none, an unknown one, clicks).
#include "../../data/DBServiceFixture.h"

#include "prefs/PrefPanes.h"
#include "prefs/PrefViewModel.h"
#include "prefs/views/PrefWinNew.h"
#include "shell/views/MWinKit.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// The pane it builds is a bare label whose object name is the identifier, which is how shownPane()
// later tells which factory the window ran. The lambda captures id by value because it runs after
// this call has returned, when a reference to the caller's string could be dangling.
PrefPane::Factory labelled(const QString& id) {
    return [id](QWidget* parent) {
        auto* pane = new QLabel(id, parent);
        pane->setObjectName(id);
        return pane;
    };
}

class PrefWinNewTest : public DBServiceTest {
protected:
    PrefWinNewTest() {
        ProjectDBHelper::initSystemCompileProject();
        model = std::make_unique<PrefViewModel>();
        // Registered out of order, and without most panes.
        for (const QString& id : {PrefPaneId::about, PrefPaneId::general, PrefPaneId::languages})
            panes.add(id, labelled(id));
        // The factory hands each window references to model and panes, not copies, so both have to
        // exist for as long as a window does. They are declared ahead of windows for that reason,
        // since members are destroyed in reverse order.
        windows.setFactory(MWinKit::Window::preferences, [this] { return new PrefWinNew(*model, panes); });
    }

    // Leaving tab out means opening without an identifier, which is not the same as naming a pane.
    // The result is null when the opener returns no PrefWinNew, so callers assert on it before
    // using it.
    PrefWinNew* open(const std::optional<QString>& tab = std::nullopt) {
        auto* window = qobject_cast<PrefWinNew*>(windows.showPrefWinNew(tab, true));
        // The identifier is applied one turn of the event loop later.
        QCoreApplication::processEvents();
        return window;
    }
    // The highlighted rows' keys.
    static QStringList highlighted(const PrefWinNew& window) {
        // All selected rows are collected instead of stopping at the first, so two rows
        // highlighted at once, or none, show up as a difference in the compared list.
        QStringList keys;
        for (const SettingMenuView* row : window.rows())
            if (row->isSelected())
                keys.append(row->key());
        return keys;
    }
    // No pane gives an empty string, so a case that expects no content compares against QString().
    static QString shownPane(const PrefWinNew& window) {
        return window.pane() ? window.pane()->objectName() : QString();
    }

    std::unique_ptr<PrefViewModel> model;
    PrefPaneRegistry panes;
    MWinKit windows;
};

TEST_F(PrefWinNewTest, TheSidebarListsTheRegisteredPanesInTheirFixedOrder) {
    // Both calls are refused and leave the registry as the constructor filled it: the first
    // identifier is not a known pane, and the second is known but comes with an empty factory.
    EXPECT_FALSE(panes.add(QStringLiteral("prefNope"), labelled(QStringLiteral("x"))));
    EXPECT_FALSE(panes.add(PrefPaneId::live, {}));
    PrefWinNew* window = open();
    ASSERT_TRUE(window);
    QStringList keys;
    for (const SettingMenuView* row : window->rows())
        keys.append(row->key());
    // Registered as about, general, languages, yet listed as general, languages, about: the order
    // of the add() calls has no influence.
    EXPECT_EQ(keys, (QStringList{PrefPaneId::general, PrefPaneId::languages, PrefPaneId::about}));
    EXPECT_EQ(window->row(PrefPaneId::about)->titleLabel()->text(), paneDefaults(PrefPaneId::about)->title);
    EXPECT_FALSE(window->row(PrefPaneId::live)) << "a pane nobody registered has no row";
}

// The three expectations are separate because they can disagree: an identifier without a
// registered pane stays selected in the model while no row is highlighted and no pane is shown.
struct SelectionCase {
    const char* name;
    // Openings in order, "-" for one without an identifier.
    QStringList openings;
    QString selected;
    QStringList highlighted;
    QString shown;
};

TEST_F(PrefWinNewTest, OpeningSelectsThePaneItIsGiven) {
    const QString none = QStringLiteral("-");
    const SelectionCase cases[] = {
        {"the first opening shows the general pane",
         {none},
         PrefPaneId::general,
         {PrefPaneId::general},
         PrefPaneId::general},
        {"a pane, then none: the pane stays",
         {PrefPaneId::about, none},
         PrefPaneId::about,
         {PrefPaneId::about},
         PrefPaneId::about},
        {"a second opening on another pane",
         {PrefPaneId::about, PrefPaneId::languages},
         PrefPaneId::languages,
         {PrefPaneId::languages},
         PrefPaneId::languages},
        {"an unknown identifier: no row, no content",
         {QStringLiteral("prefNope")},
         QStringLiteral("prefNope"),
         {},
         QString()},
        {"a known pane nobody registered", {PrefPaneId::live}, PrefPaneId::live, {}, QString()},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Model and window opener live through the whole loop, so the selection is put back first;
        // otherwise a case would start on the pane that the case before it left selected.
        model->setSelectedTab(PrefPaneId::general);
        PrefWinNew* first = nullptr;
        for (const QString& tab : c.openings) {
            PrefWinNew* window = open(tab == none ? std::nullopt : std::optional<QString>(tab));
            ASSERT_TRUE(window);
            // Remembers the window of the case's first opening, so that later openings can be
            // compared with it by address.
            if (!first)
                first = window;
            EXPECT_EQ(window, first) << "one window per process";
        }
        EXPECT_EQ(model->selectedTab(), c.selected);
        EXPECT_EQ(highlighted(*first), c.highlighted);
        EXPECT_EQ(shownPane(*first), c.shown);
    }
}

TEST_F(PrefWinNewTest, ClicksApplyInTheirOrderAndTheLastStays) {
    PrefWinNew* window = open();
    ASSERT_TRUE(window);
    // The spy is attached after the opening, so only what the clicks publish is counted.
    QSignalSpy published(model.get(), &PrefViewModel::selectedTabChanged);
    QTest::mouseClick(window->row(PrefPaneId::about), Qt::LeftButton);
    QTest::mouseClick(window->row(PrefPaneId::languages), Qt::LeftButton);
    EXPECT_EQ(model->selectedTab(), PrefPaneId::general) << "a click applies a moment later";
    // Waiting runs the event loop, which lets the delayed selections arrive. Two signals are
    // expected because the first click is still published and not swallowed by the second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return published.size() == 2; }));
    EXPECT_EQ(published.at(0).at(0).toString(), PrefPaneId::about);
    EXPECT_EQ(published.at(1).at(0).toString(), PrefPaneId::languages);
    EXPECT_EQ(highlighted(*window), QStringList{PrefPaneId::languages});
    EXPECT_EQ(shownPane(*window), PrefPaneId::languages);

    // The selected row again: the same pane.
    QTest::keyClick(window->row(PrefPaneId::languages), Qt::Key_Return);
    // Choosing the row that is already selected is published as well, so a receiver of the signal
    // must cope with getting the same identifier twice in a row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return published.size() == 3; }));
    EXPECT_EQ(shownPane(*window), PrefPaneId::languages);
}

// A screen reader meets each row as an item of the panes' list named by its
// title, the shown pane's row selected; pressing a row chooses it as a click.
TEST_F(PrefWinNewTest, EachRowIsANamedListItemAScreenReaderCanChoose) {
    PrefWinNew* window = open();
    ASSERT_TRUE(window);
    for (SettingMenuView* row : window->rows()) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(row);
        // Asserted before use, since the checks below go through both pointers.
        ASSERT_TRUE(spoken && spoken->actionInterface()) << row->key().toStdString();
        EXPECT_EQ(spoken->role(), QAccessible::ListItem);
        EXPECT_EQ(spoken->text(QAccessible::Name), row->titleLabel()->text());
        EXPECT_FALSE(spoken->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(spoken->state().selectable);
        // The window was opened without an identifier, so general is the one row that may report
        // itself as selected.
        EXPECT_EQ(spoken->state().selected, row->key() == PrefPaneId::general) << row->key().toStdString();
    }
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(window->row(PrefPaneId::about));
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Pressing takes effect through the event loop like a click, so the pane is waited for and not
    // read right away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPane(*window) == PrefPaneId::about; }));
    EXPECT_TRUE(about->state().selected);
}

TEST_F(PrefWinNewTest, AHoveredRowIsShadedLessThanTheSelectedOne) {
    PrefWinNew* window = open();
    ASSERT_TRUE(window);
    SettingMenuView* about = window->row(PrefPaneId::about);
    SettingMenuView* general = window->row(PrefPaneId::general);
    EXPECT_EQ(about->background().alpha(), 0);
    // The enter and leave events are sent straight to the row, so the outcome does not depend on
    // where the real pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(about, &enter);
    EXPECT_TRUE(about->isHovered());
    EXPECT_GT(about->background().alpha(), 0);
    // The general row serves as the measure here because it is the selected one after a plain
    // opening.
    EXPECT_LT(about->background().alpha(), general->background().alpha());
    EXPECT_EQ(about->titleLabel()->foregroundRole(), QPalette::WindowText);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(about, &leave);
    // Leaving must undo both the shade and the text colour, or rows would stay marked after the
    // pointer has passed over them.
    EXPECT_EQ(about->background().alpha(), 0);
    EXPECT_EQ(about->titleLabel()->foregroundRole(), QPalette::PlaceholderText);
}

} // namespace
