// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for a button, and where a menu button draws its
// arrow.
#include "shared/ui/ButtonNames.h"
#include "shared/ui/ContinuousPressButton.h"
#include "shared/ui/MenuArrowStyle.h"
#include "support/WindowWait.h"

#include <QAccessible>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionToolButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ButtonNames, ASymbolAloneIsNamedByItsToolTipAndANameSetOnPurposeStays) {
    ButtonNames::follow();
    QWidget window;
    auto* symbol = new QToolButton(&window);
    symbol->setIcon(QIcon::fromTheme(QStringLiteral("list-add")));
    symbol->setToolTip(QStringLiteral("<b>Vergrößern</b> um eine Stufe"));
    auto* worded = new QToolButton(&window);
    worded->setText(QStringLiteral("&Öffnen"));
    worded->setToolTip(QStringLiteral("Eine Datei öffnen"));
    auto* named = new QToolButton(&window);
    named->setToolTip(QStringLiteral("Aufnahme"));
    window.show();

    EXPECT_EQ(ButtonNames::spoken(symbol), QStringLiteral("Vergrößern um eine Stufe")) << "the tooltip's plain words";
    EXPECT_TRUE(ButtonNames::fromToolTip(symbol));
    symbol->setToolTip(QStringLiteral("Verkleinern"));
    EXPECT_EQ(ButtonNames::spoken(symbol), QStringLiteral("Verkleinern")) << "in step with the tooltip";

    EXPECT_EQ(ButtonNames::spoken(worded), QStringLiteral("Öffnen")) << "a button with words says them";
    EXPECT_FALSE(ButtonNames::fromToolTip(worded));

    named->setAccessibleName(QStringLiteral("Aufnahme starten"));
    named->setToolTip(QStringLiteral("Neu"));
    EXPECT_EQ(ButtonNames::spoken(named), QStringLiteral("Aufnahme starten")) << "the program's own name stays";
}

// A button whose text is a symbol alone ("☰", "🧠", "✎") is read by its
// tooltip too; a text with a word or a number keeps its own words.
TEST(ButtonNames, ATextOfSymbolsAloneIsNamedByTheToolTip) {
    ButtonNames::follow();
    QWidget window;
    struct Case {
        const char* text;
        const char* spoken;
    };
    const Case cases[] = {{"☰", "Menü anzeigen"}, {"🧠", "Menü anzeigen"},
                          {"✎", "Menü anzeigen"}, {"‹ ›", "Menü anzeigen"},
                          {"A+", "A+"},           {"0.5x", "0.5x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* button = new QToolButton(&window);
        button->setText(QString::fromUtf8(c.text));
        button->setToolTip(QStringLiteral("Menü anzeigen"));
        window.show();
        button->show();
        EXPECT_EQ(ButtonNames::spoken(button), QString::fromUtf8(c.spoken));
    }
}

// The step buttons that repeat while held are buttons to a screen reader:
// in the tree with the button role, named, and pressed by its action.
TEST(ButtonNames, AButtonThatRepeatsWhileHeldIsAButtonInTheAccessibilityTree) {
    QWidget window;
    int pressed = 0;
    auto* step =
        new ContinuousPressButton([&pressed] { ++pressed; }, QStringLiteral("chevron.backward"), false, &window);
    step->setAccessibleName(QStringLiteral("0,1 Sekunden zurück"));
    window.show();
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(step);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::PushButton);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("0,1 Sekunden zurück"));
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(&window);
    EXPECT_GE(parent->indexOfChild(spoken), 0) << "reached from its window";
    ASSERT_NE(spoken->actionInterface(), nullptr);
    spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed, 1);
    step->setDisabled(true);
    EXPECT_TRUE(spoken->state().disabled);
    EXPECT_TRUE(spoken->actionInterface()->actionNames().isEmpty());
}

// A field open in a table's cell is named by its column's title, and one in
// a list by the list's name; a name the program gives stays.
TEST(ButtonNames, AFieldOpenInACellIsNamedByItsColumn) {
    ButtonNames::follow();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* table = new QTableWidget(2, 2);
    table->setHorizontalHeaderLabels({QStringLiteral("Text"), QStringLiteral("Übersetzung")});
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Hallo")));
    auto* list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Gruppen"));
    list->addItem(QStringLiteral("Interviews"));
    list->item(0)->setFlags(list->item(0)->flags() | Qt::ItemIsEditable);
    layout->addWidget(table);
    layout->addWidget(list);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));

    const auto openEditor = [](QAbstractItemView* view) {
        for (QWidget* child : view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                return child;
        return static_cast<QWidget*>(nullptr);
    };
    const auto spoken = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    table->setCurrentCell(0, 1);
    table->editItem(table->item(0, 1));
    QWidget* cell = openEditor(table);
    ASSERT_TRUE(cell);
    EXPECT_EQ(spoken(cell), QStringLiteral("Übersetzung"));
    list->setCurrentRow(0);
    list->editItem(list->item(0));
    QWidget* row = openEditor(list);
    ASSERT_TRUE(row);
    EXPECT_EQ(spoken(row), QStringLiteral("Gruppen"));
}

// A button that opens its menu at once: as wide as its text and the arrow's
// strip, and nothing of the arrow drawn over the text, in every language.
TEST(MenuArrowStyle, TheArrowHasAStripOfItsOwnBesideTheText) {
    for (const char* text : {"Unset", "Fehlt", "en_US", "未設定", "Non défini"}) {
        SCOPED_TRACE(text);
        auto style = std::make_unique<MenuArrowStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
        QToolButton button;
        button.setStyle(style.get());
        button.setText(QString::fromUtf8(text));
        button.setPopupMode(QToolButton::InstantPopup);
        QMenu menu;
        menu.addAction(QStringLiteral("a"));
        button.setMenu(&menu);
        button.resize(button.sizeHint());
        const int textWidth = button.fontMetrics().horizontalAdvance(button.text());
        const int strip = style->arrowStrip(nullptr, &button);
        EXPECT_GE(button.width(), textWidth + strip);

        // Drawn without its text, only the frame and the arrow: nothing of
        // the arrow reaches into the text's room.
        QImage withArrow(button.size(), QImage::Format_ARGB32);
        withArrow.fill(Qt::transparent);
        QStyleOptionToolButton option;
        option.initFrom(&button);
        option.features = QStyleOptionToolButton::HasMenu;
        option.subControls = QStyle::SC_ToolButton;
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.text = button.text();
        option.rect = button.rect();
        {
            QPainter painter(&withArrow);
            style->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
        }
        QImage withoutArrow(button.size(), QImage::Format_ARGB32);
        withoutArrow.fill(Qt::transparent);
        option.features = QStyleOptionToolButton::None;
        option.rect = button.rect().adjusted(0, 0, -strip, 0);
        {
            QPainter painter(&withoutArrow);
            style->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
        }
        const int textRight = (button.width() - strip + textWidth) / 2;
        int differing = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < std::min(textRight, button.width() - strip); ++x)
                if (withArrow.pixel(x, y) != withoutArrow.pixel(x, y))
                    ++differing;
        EXPECT_EQ(differing, 0) << "the arrow is drawn over the text";
    }
}

} // namespace
