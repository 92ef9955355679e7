// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line field shows a stored text from its start; the person's typing
// and a table's cell editor keep their cursor.
#include "shared/ui/FieldStarts.h"
#include "support/WindowWait.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

const QString kLongName = QStringLiteral("Zeilenumbrüche anhand der Satzzeichen neu setzen, für Zoë's Treffen");

TEST(FieldStarts, AStoredTextShowsFromItsStartWhenShownAndWhenSetAgain) {
    FieldStarts::follow();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The window comes up with the keys on a button, not in a field.
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &window));
    // Made with its text, and given its text before it is shown.
    auto* made = new QLineEdit(kLongName, &window);
    auto* given = new QLineEdit(&window);
    given->setText(kLongName);
    layout->addWidget(made);
    layout->addWidget(given);
    window.resize(120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    EXPECT_EQ(made->cursorPosition(), 0);
    EXPECT_EQ(given->cursorPosition(), 0);

    // A refresh of the stored value while it is shown, once the turn is over.
    given->setText(kLongName + QStringLiteral(" (2)"));
    QCoreApplication::processEvents();
    EXPECT_EQ(given->cursorPosition(), 0);

    // Keys sent to a field the window has not given them to (an assistive
    // tool's) are typed in their order.
    auto* key = new QLineEdit(&window);
    layout->addWidget(key);
    key->show();
    QTest::keyClicks(key, QStringLiteral("sk-typed"));
    QCoreApplication::processEvents();
    QTest::keyClicks(key, QStringLiteral("-2"));
    EXPECT_EQ(key->text(), QStringLiteral("sk-typed-2"));

    // A field shown later, inside a window already up.
    auto* later = new QLineEdit(kLongName, &window);
    layout->addWidget(later);
    later->show();
    EXPECT_EQ(later->cursorPosition(), 0);
}

TEST(FieldStarts, AFieldEnteredTypesAtItsEndAndACellEditorKeepsItsCursor) {
    FieldStarts::follow();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &window));
    auto* field = new QLineEdit(kLongName, &window);
    auto* table = new QTableWidget(1, 1, &window);
    table->setItem(0, 0, new QTableWidgetItem(kLongName));
    layout->addWidget(field);
    layout->addWidget(table);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));

    // Shown from its start, then entered from code (a rename field given the
    // keys): the typing goes on at the end, as in a field one goes into to write.
    EXPECT_EQ(field->cursorPosition(), 0);
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));
    QTest::keyClicks(field, QStringLiteral("!?"));
    QCoreApplication::processEvents();
    QTest::keyClicks(field, QStringLiteral("."));
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), kLongName + QStringLiteral("!?."));
    EXPECT_EQ(field->cursorPosition(), field->text().size());

    // The table's editor opens where Qt puts its cursor: at the end, for typing on.
    table->setFocus();
    table->setCurrentCell(0, 0);
    table->editItem(table->item(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())); }, 2000));
    EXPECT_NE(editor, field);
    QTest::keyClicks(editor, QStringLiteral("?"));
    EXPECT_TRUE(editor->text().endsWith(u'?')) << editor->text().toStdString();
}

} // namespace
