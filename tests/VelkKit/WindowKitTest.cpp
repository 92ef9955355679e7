// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/WindowKit.h"
#include "velkkit/MViewModel.h"
#include "support/WindowWait.h"

#include <QMainWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// These tests check widget tree searches, window placement and the order in which a view model
// reports a write. The window tests show a real window and wait until it is exposed before they
// measure, because its frame is not settled earlier. Changes that may take effect later are
// awaited with qWaitFor and then compared again, so that a failure prints the actual value. The
// model test records its signals in a list and compares the whole sequence.
TEST(WindowKitTest, SubviewsAreListedLevelByLevelAndSplittersOuterFirst) {
    QWidget window;
    auto* a = new QWidget(&window);
    auto* b = new QWidget(&window);
    auto* a1 = new QWidget(a);
    auto* b1 = new QWidget(b);
    auto* a2 = new QWidget(a1);
    // Direct children come first, then the full listing of each child in turn. So a2, three levels
    // down under a, comes before b1, two levels down under b.
    EXPECT_EQ(NSView::allSubviews(&window), QList<QWidget*>({a, b, a1, a2, b1}));

    auto* outer = new QSplitter(b1);
    auto* inner = new QSplitter(outer);
    outer->addWidget(inner);
    EXPECT_EQ(NSView::splitViews(&window), QList<QSplitter*>({outer, inner}));
    EXPECT_EQ(NSWindow::firstSplitView(&window), outer);

    QMainWindow empty;
    // A QMainWindow without a central widget has no content, and the splitter search then gives
    // null as well.
    EXPECT_EQ(NSWindow::contentView(&empty), nullptr);
    EXPECT_EQ(NSWindow::firstSplitView(&empty), nullptr);
}

TEST(WindowKitTest, ResizingKeepsTheTopEdge) {
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    // The top is taken from the frame, title bar included, since that is the edge that must stay
    // put.
    const int top = window.frameGeometry().top();
    NSWindow::setContentSizeKeepingTop(&window, 350, 400, true, false);
    // No events run between the call and this check, so the unanimated resize must be done when
    // the call returns.
    EXPECT_EQ(window.frameGeometry().top(), top);
    EXPECT_EQ(window.geometry().size(), QSize(350, 400));
    EXPECT_EQ(window.geometry().left(), 100);

    NSWindow::setContentSizeKeepingTop(&window, 200, 150, true, true); // glides there
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry().size() == QSize(200, 150); }));
    EXPECT_EQ(window.geometry().size(), QSize(200, 150));
    EXPECT_EQ(window.frameGeometry().top(), top);
}

TEST(WindowKitTest, PlacementOnTheScreen) {
    QWidget window;
    window.setGeometry(0, 0, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();

    NSWindow::fitToMainScreen(&window, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == visible; }));
    EXPECT_EQ(window.frameGeometry(), visible);
    NSWindow::fitToMainScreen(&window, 0.5);
    // At a fraction of 0.5 a quarter of the space is left on each side: an area 1000 wide gives
    // 250, a window of 500, and 250.
    const QRect half(visible.left() + visible.width() / 4, visible.top() + visible.height() / 4, visible.width() / 2,
                     visible.height() / 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == half; }));
    EXPECT_EQ(window.frameGeometry(), half);

    // Back to a small size in the corner, so that centring has something to move.
    window.setGeometry(0, 0, 200, 100);
    NSWindow::centerOnScreen(&window);
    const QSize frame = window.frameGeometry().size();
    EXPECT_EQ(window.frameGeometry().topLeft(),
              QPoint((visible.width() - frame.width()) / 2, (visible.height() - frame.height()) / 2));

    const QRect next = NSWindow::cascadeFrame(&window, QRect(40, 50, 200, 100));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(40, 50));
    EXPECT_EQ(next.size(), QSize(200, 100));
    // The frame handed back is for the next window: same size, further right and down. The exact
    // step is not fixed here.
    EXPECT_GT(next.left(), 40);
    EXPECT_GT(next.top(), 50);
}

TEST(MViewModelTest, WritesAnnounceThenSendThenStore) {
    MViewModel instance;
    MViewModel* model = &instance;
    EXPECT_FALSE(model->isTextFieldFocused());

    QList<QString> order;
    QObject::connect(model, &MViewModel::objectWillChange, model,
                     [&] { order << QStringLiteral("will:%1").arg(model->isTextFieldFocused()); });
    QObject::connect(model, &MViewModel::isTextFieldFocusedChanged, model, [&](bool focused) {
        // The signal carries the new value while the getter still returns the old one, so a first
        // write of true reads "sent:1 stored:0".
        order << QStringLiteral("sent:%1 stored:%2").arg(focused).arg(model->isTextFieldFocused());
    });
    model->setTextFieldFocused(true);
    // Writing the same value again is reported in full, which gives the second pair in the list.
    model->setTextFieldFocused(true);
    EXPECT_TRUE(model->isTextFieldFocused());
    EXPECT_EQ(order, QList<QString>({"will:0", "sent:1 stored:0", "will:1", "sent:1 stored:1"}));
    model->setTextFieldFocused(false);
    // The list is destroyed before the model, so the lambdas that refer to it are disconnected
    // first.
    QObject::disconnect(model, nullptr, model, nullptr);
}

} // namespace
