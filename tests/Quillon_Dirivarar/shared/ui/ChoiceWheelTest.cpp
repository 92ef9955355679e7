// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel turned over a choice or a number field in a scrolling panel
// scrolls the panel and leaves the value; once the person is in the control
// the wheel changes it, and outside a scrolling panel it always does.
#include "shared/ui/ChoiceWheel.h"
#include "support/WindowWait.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>

namespace {

// One notch down over the middle of the control, as the mouse sends it.
void turnDown(QWidget* over) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false, Qt::MouseEventSynthesizedByApplication);
    QApplication::sendEvent(over, &wheel);
}

TEST(ChoiceWheel, AChoiceInAScrollingPanelScrollsItUntilThePersonIsInIt) {
    ChoiceWheel::follow();
    QWidget window;
    auto* outer = new QVBoxLayout(&window);
    auto* panel = new QScrollArea(&window);
    panel->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* choice = new QComboBox;
    choice->addItems({QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("日本語")});
    auto* whole = new QSpinBox;
    whole->setRange(0, 100);
    whole->setValue(50);
    auto* fraction = new QDoubleSpinBox;
    fraction->setValue(0.5);
    column->addWidget(choice);
    column->addWidget(whole);
    column->addWidget(fraction);
    column->addSpacing(2000);
    panel->setWidget(content);
    outer->addWidget(panel);
    // The same kind of controls in a window that does not scroll.
    auto* plainChoice = new QComboBox(&window);
    plainChoice->addItems({QStringLiteral("a"), QStringLiteral("b")});
    outer->addWidget(plainChoice);
    window.resize(300, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));

    const struct {
        const char* name;
        QWidget* control;
        std::function<QString()> value;
    } controls[] = {
        {"choice", choice, [&] { return choice->currentText(); }},
        {"whole number", whole, [&] { return QString::number(whole->value()); }},
        {"fraction", fraction, [&] { return QString::number(fraction->value()); }},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        panel->verticalScrollBar()->setValue(0);
        const QString before = c.value();
        turnDown(c.control);
        EXPECT_EQ(c.value(), before) << "the value changed under the wheel";
        EXPECT_GT(panel->verticalScrollBar()->value(), 0) << "the panel did not scroll";
        EXPECT_FALSE(c.control->hasFocus()) << "the wheel gave it the keys";

        c.control->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.control->hasFocus(); }));
        turnDown(c.control);
        EXPECT_NE(c.value(), before) << "in it, the wheel changes it";
        c.control->clearFocus();
    }

    turnDown(plainChoice);
    EXPECT_EQ(plainChoice->currentText(), QStringLiteral("b"));
}

} // namespace
