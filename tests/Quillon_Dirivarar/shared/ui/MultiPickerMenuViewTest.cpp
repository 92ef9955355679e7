// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/MultiPickerMenuView.h"
#include "UiTestSupport.h"

#include <QMenu>

namespace {

// Checks a menu of options whose ticked ids are kept as one separated string. The two options here
// are shared by all the tests. Splitting the string, building the label and toggling an id are
// tested as plain functions, then a real view is driven through its menu actions and through the
// bound value, which both have to keep its text up to date.
const QList<MPOption> options{{QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("b"), QStringLiteral("B")}};

// Spaces, tabs and empty parts are dropped, and labels follow the order of the options: " b ,,
// \ta," gives "A,B". A newline is not trimmed, so "a\n" matches no option. Nothing stored gives
// eight blanks, while unknown ids give an empty label.
TEST(MultiPickerTest, LabelFromStoredText) {
    struct Case {
        QString stored;
        QString separator;
        QString label;
    };
    const Case cases[] = {
        {QStringLiteral(" b ,, \ta,"), QStringLiteral(","), QStringLiteral("A,B")},
        {QStringLiteral("x,y"), QStringLiteral(","), QString()},
        {QString(), QStringLiteral(","), QStringLiteral("        ")},
        {QStringLiteral("a; b"), QStringLiteral("; "), QStringLiteral("A,B")},
        {QStringLiteral("a\n,b"), QStringLiteral(","), QStringLiteral("B")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MultiPicker::labelText(MultiPicker::selectedIDs(c.stored, c.separator), options), c.label)
            << c.stored.toStdString();
}

// The string is rebuilt from the options, so unknown ids vanish: toggling a in "x,y" leaves just
// "a". Adding a to "b" puts it first, joined with the given separator.
TEST(MultiPickerTest, ToggleStoresIdsInOptionOrder) {
    struct Case {
        QString stored;
        QString separator;
        QString id;
        QString result;
    };
    const Case cases[] = {
        {QStringLiteral(" b ,, a"), QStringLiteral(","), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("x,y"), QStringLiteral(","), QStringLiteral("a"), QStringLiteral("a")},
        {QString(), QStringLiteral(","), QStringLiteral("b"), QStringLiteral("b")},
        {QStringLiteral("b"), QStringLiteral(","), QStringLiteral("b"), QString()},
        {QStringLiteral("b"), QStringLiteral("; "), QStringLiteral("a"), QStringLiteral("a; b")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MultiPicker::toggled(c.stored, options, c.separator, c.id), c.result) << c.stored.toStdString();
}

TEST(MultiPickerTest, MenuShowsTicksCommandsAndFollowsTheStoredText) {
    auto stored = ValueBinding<QString>::stored(QStringLiteral("b"));
    int commands = 0;
    MultiPickerMenuView view(stored, options, QStringLiteral(","),
                             QList<MPActionOption>{{QUuid::createUuid(), QStringLiteral("Edit"), std::nullopt,
                                                    [&commands] { ++commands; }}});
    EXPECT_EQ(view.text(), QStringLiteral("B"));
    QList<QAction*> entries = view.menu()->actions();
    // Two options, a divider and one command. Fatal on failure, because the entries are indexed
    // below.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_FALSE(entries[0]->property("isTicked").toBool());
    EXPECT_TRUE(entries[1]->property("isTicked").toBool());
    EXPECT_TRUE(entries[2]->isSeparator());
    EXPECT_TRUE(entries[3]->icon().isNull()) << "a command without a symbol shows its title alone";

    entries[0]->trigger();
    EXPECT_EQ(stored.value(), QStringLiteral("a,b"));
    EXPECT_EQ(view.text(), QStringLiteral("A,B"));
    // Uses the list read before the toggle, so the menu's actions must outlive a change of the
    // stored text.
    entries[3]->trigger();
    EXPECT_EQ(commands, 1);

    stored.setValue(QString()); // changed elsewhere
    EXPECT_EQ(view.text(), QStringLiteral("        "));

    MultiPickerMenuView noCommands(stored, options, QStringLiteral(","), QList<MPActionOption>{});
    EXPECT_EQ(noCommands.menu()->actions().size(), 2) << "an empty command list shows no divider";
}

} // namespace
