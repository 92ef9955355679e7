// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/TipPopover.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A shown window with a small label that the tips are attached to. The label is a child of the
// window and is deleted with it, so the pointer is valid as long as this object lives.
struct Window {
    QWidget window;
    QLabel* anchor;
    Window() {
        window.resize(400, 300);
        anchor = new QLabel(QStringLiteral("ⓘ"), &window);
        anchor->setGeometry(10, 10, 20, 20);
        window.show();
        window.activateWindow();
        // Clicks and popups need a window that is really on screen. A failure here is recorded,
        // but the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    }
};

// Gives null both when there is no popover and when the popover has no copy button, so a test that
// expects null should first check that the tip is shown.
QPushButton* copyButton(TipsOnClickModifier* tip) {
    return tip->popover() ? tip->popover()->findChild<QPushButton*>(QStringLiteral("tipCopyButton")) : nullptr;
}

TEST(TipPopoverTest, ClickOpensCopyQueuesTheTextAndASecondClickCloses) {
    Window w;
    const QString text = QStringLiteral("ffmpeg -i in.wav -ar 16000 out.wav");
    // The width of 500 and the copy button are asked for explicitly; left out, they are 300 and no
    // button, as a later test checks.
    TipsOnClickModifier* tip = tooltipOnClick(w.anchor, text, 500, 4, true);
    EXPECT_EQ(w.anchor->toolTip(), MText::sysClickToViewDetails());
    EXPECT_FALSE(tip->isShown());

    QTest::mouseClick(w.anchor, Qt::LeftButton);
    ASSERT_TRUE(tip->isShown());
    EXPECT_EQ(tip->popover()->windowType(), Qt::Popup);
    auto* label = tip->popover()->findChild<QLabel*>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->width(), 500);
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    QPushButton* copy = copyButton(tip);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text(), MText::sysCopy());

    // A different text goes in first, so that the wait below can only end through the copy itself.
    // The copy is queued and does not arrive within the click.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    copy->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == text; }, 30000));
    EXPECT_TRUE(tip->isShown()); // the popover stays open after copying

    QTest::mouseClick(w.anchor, Qt::LeftButton);
    EXPECT_FALSE(tip->isShown());
    QTest::mouseClick(w.anchor, Qt::LeftButton); // and opens again
    EXPECT_TRUE(tip->isShown());
    tip->close();
    EXPECT_FALSE(tip->isShown());
}

TEST(TipPopoverTest, ReturnCopiesAndEmptyTextCopiesEmpty) {
    Window w;
    TipsOnClickModifier* tip = tooltipOnClick(w.anchor, QString(), 300, 4, true);
    tip->open();
    ASSERT_TRUE(copyButton(tip));
    // The clipboard must hold something beforehand, or the wait for an empty one would succeed
    // without any copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("something"));
    // The key goes to the popover, not to the button, so Return has to work without the button
    // being clicked.
    QTest::keyClick(tip->popover(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text().isEmpty(); }, 30000));
    EXPECT_TRUE(tip->isShown());
    tip->close();
}

TEST(TipPopoverTest, WithoutCopyButtonOnlyTheText) {
    Window w;
    TipsOnClickModifier* tip = tooltipOnClick(w.anchor, QStringLiteral("Just a hint"));
    tip->open();
    ASSERT_TRUE(tip->isShown());
    EXPECT_FALSE(copyButton(tip));
    EXPECT_EQ(tip->popover()->findChild<QLabel*>()->width(), 300);
    QTest::keyClick(tip->popover(), Qt::Key_Escape); // the platform's dismissal
    EXPECT_FALSE(tip->isShown());
    // After a dismissal by key the next click must open the tip; state left over from before would
    // make it count as the closing click.
    QTest::mouseClick(w.anchor, Qt::LeftButton);
    EXPECT_TRUE(tip->isShown());
    tip->close();
}

TEST(TipPopoverTest, ContentCanCloseItsPopover) {
    Window w;
    std::function<void()> closeFromInside;
    // The content is built by a function that receives the closing action. The test keeps that
    // action and calls it later, as a button inside the content would.
    TipsOnClickModifier* tip = tooltipOnClick(w.anchor, QStringLiteral("tips"), [&](std::function<void()> close) {
        closeFromInside = close;
        return new QLabel(QStringLiteral("content"));
    });
    // With custom content the given text itself becomes the tooltip, while the text form shows the
    // general hint to click.
    EXPECT_EQ(w.anchor->toolTip(), QStringLiteral("tips"));
    QTest::mouseClick(w.anchor, Qt::LeftButton);
    ASSERT_TRUE(tip->isShown());
    closeFromInside();
    EXPECT_FALSE(tip->isShown());
}

} // namespace
