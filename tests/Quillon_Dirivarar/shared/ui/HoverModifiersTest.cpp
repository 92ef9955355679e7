// SPDX-License-Identifier: GPL-3.0-or-later
// The hover tint and underline of small controls: the pointer's entry and
// exit, a control shown under a resting pointer, and an underline that may
// never show.
#include "shared/ui/HoverModifiers.h"
#include "UiTestSupport.h"

#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Sends Enter and Leave straight to a control and reads the result from the modifier and from the
// control's palette or font. The real cursor counts as well, so each test places it before show():
// far away at (900, 900) for an ordinary entry, or over the control to have the first Enter
// ignored.
class HoverModifiersTest : public UiTest {
protected:
    static void pointer(QWidget& widget, QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(&widget, &event);
    }
};

TEST_F(HoverModifiersTest, TheTintFollowsThePointer) {
    QCursor::setPos(QPoint(900, 900));
    QToolButton button;
    // Names the symbol the modifier draws as the button's icon; the button is given no icon of its
    // own.
    button.setProperty("hoverSymbol", QStringLiteral("xmark.circle"));
    auto* tint = HoverForegroundColorModifier::apply(&button, QColor(Qt::gray), QColor(Qt::blue));
    button.show();
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(Qt::gray));
    pointer(button, QEvent::Enter);
    EXPECT_TRUE(tint->isHovering());
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(Qt::blue));
    EXPECT_FALSE(button.icon().isNull()) << "the symbol is drawn in the tint";
    pointer(button, QEvent::Leave);
    EXPECT_EQ(tint->currentColor(), QColor(Qt::gray));
    EXPECT_EQ(HoverForegroundColorModifier::find(&button), tint);
}

TEST_F(HoverModifiersTest, AControlShownUnderTheRestingPointerWaitsForItToLeave) {
    QLabel label(QStringLiteral("Download"));
    label.move(100, 100);
    label.resize(120, 30);
    // The label covers x 100 to 219 and y 100 to 129, so this point lies inside it when it is
    // shown.
    QCursor::setPos(QPoint(140, 115));
    if (QCursor::pos() != QPoint(140, 115))
        GTEST_SKIP() << "this platform does not move the pointer";
    auto* tint = HoverForegroundColorModifier::apply(&label, QColor(Qt::gray), QColor(Qt::blue));
    auto* underline = HoverUnderlineModifier::apply(&label, true);
    label.show();
    pointer(label, QEvent::Enter);
    EXPECT_FALSE(tint->isHovering());
    EXPECT_FALSE(underline->isUnderlined());
    pointer(label, QEvent::Leave);
    // The Leave before this ends the waiting, so the same event that was ignored above now counts.
    pointer(label, QEvent::Enter);
    EXPECT_TRUE(tint->isHovering());
    EXPECT_TRUE(label.font().underline());
}

TEST_F(HoverModifiersTest, AnUnderlineThatMayNotShowNeverShows) {
    QCursor::setPos(QPoint(900, 900));
    QLabel label(QStringLiteral("Folder"));
    auto* underline = HoverUnderlineModifier::apply(&label, false);
    label.show();
    pointer(label, QEvent::Enter);
    // Hovering is still tracked; only the drawing of the line is held back.
    EXPECT_TRUE(underline->isHovering());
    EXPECT_FALSE(label.font().underline());
}

} // namespace
