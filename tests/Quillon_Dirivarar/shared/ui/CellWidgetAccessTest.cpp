// SPDX-License-Identifier: GPL-3.0-or-later
// The controls a table shows in its cells are in the accessibility tree,
// beside the toolkit's own cells.
#include "shared/ui/CellWidgetAccess.h"
#include "support/WindowWait.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Whether a walk down from the node meets the object, and the path's roles.
bool reaches(QAccessibleInterface* node, const QObject* target, int depth = 0) {
    // child() may return null, so that is tested first, and isValid() before object() is asked.
    // The depth limit ends the walk should a node turn up again among its own descendants.
    if (!node || !node->isValid() || depth > 40)
        return false;
    if (node->object() == target)
        return true;
    for (int i = 0, n = node->childCount(); i < n; ++i)
        if (reaches(node->child(i), target, depth + 1))
            return true;
    return false;
}

TEST(CellWidgetAccess, AButtonInACellIsReachedFromTheWindowAndTheTableStaysATable) {
    // Comes before the first query, because Qt keeps the interface it has made for an object.
    CellWidgetAccess::follow();
    // Held by pointer so that the test can destroy the window, and the table with it, before it
    // ends.
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    auto* table = new QTableWidget(3, 2, window.get());
    layout->addWidget(table);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("große Datei")));
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    auto* download = new QPushButton(QStringLiteral("A"), cell);
    download->setToolTip(QStringLiteral("Vom Hauptserver laden"));
    row->addWidget(download);
    // The table takes ownership of the widget. The button is one level further down, so the walk
    // has to pass through the cell's widget to meet it.
    table->setCellWidget(1, 1, cell);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kWindowWaitMs));

    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_TRUE(reaches(top, download)) << "the cell's button is met walking down from the window";

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Table);
    ASSERT_NE(view->tableInterface(), nullptr) << "table navigation is the toolkit's own";
    QAccessibleInterface* first = view->tableInterface()->cellAt(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("große Datei"));
    EXPECT_EQ(first->parent(), view) << "a cell's parent is the view that lists it";
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(cell);
    // Looks the control up by interface and then by the index found; a reader moving between
    // siblings depends on both giving the same answer.
    const int at = view->indexOfChild(control);
    ASSERT_GE(at, 0);
    EXPECT_EQ(view->child(at), control) << "child and its index agree";

    // A hidden control is not offered, and a removed one is gone.
    const int withControl = view->childCount();
    cell->hide();
    EXPECT_EQ(view->indexOfChild(control), -1);
    EXPECT_EQ(view->childCount(), withControl - 1);
    // Shown again first, so that the lower count below comes from the removal and not from the
    // hiding.
    cell->show();
    table->removeCellWidget(1, 1);
    // The table deletes a removed cell widget through deleteLater(), and no event loop runs here,
    // so the deletion is carried out by hand. The control pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->childCount(), withControl - 1);
    // The remaining indexes must have no gap where the control was.
    for (int i = 0, n = view->childCount(); i < n; ++i)
        EXPECT_NE(view->child(i), nullptr) << "child " << i << " of " << n;

    // The view's going takes its interfaces with it.
    window.reset();
}

} // namespace
