// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramSources.h"

#include "velkkit/ViewKit.h"

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A menu filled again and again keeps only what its last filling made.
TEST(MenuRefill, AMenuFilledAgainKeepsOnlyItsLastSubmenus) {
    QMenu menu;
    for (int i = 0; i < 50; ++i) {
        NSMenu::clearWhole(&menu);
        menu.addMenu(QStringLiteral("a"))->addAction(QStringLiteral("one"));
        menu.addMenu(QStringLiteral("b"));
        menu.addAction(QStringLiteral("c"));
    }
    EXPECT_EQ(menu.findChildren<QMenu*>().size(), 2);
    EXPECT_EQ(menu.actions().size(), 3);
}

// Every function of the program that empties a menu and fills it with
// submenus again (a menu rebuilt at each change or each opening) empties it
// whole; QMenu::clear leaves the submenus it made, which a long session
// piles up. Read from the sources.
TEST(MenuRefill, EveryMenuFilledAgainWithSubmenusIsEmptiedWhole) {
    const QRegularExpression function(QStringLiteral(R"(\n(\S[^\n]*\)\s*(const\s*)?\{\n)(.*?)\n\})"),
                                      QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cleared(QStringLiteral(R"(\b\w+\s*->\s*clear\(\);)"));
    int refills = 0;
    const int read = forEachProgramSource({QStringLiteral("*.cpp")}, [&](const QString& relative, const QString& text) {
        auto bodies = function.globalMatch(text);
        while (bodies.hasNext()) {
            const QRegularExpressionMatch m = bodies.next();
            const QString body = m.captured(3);
            if (!body.contains(QLatin1String("addMenu(")))
                continue;
            if (body.contains(QLatin1String("NSMenu::clearWhole(")))
                ++refills;
            EXPECT_FALSE(cleared.match(body).hasMatch())
                << relative.toStdString() << ": " << m.captured(1).trimmed().toStdString()
                << " empties a menu it fills with submenus by clear() alone";
        }
    });
    EXPECT_GT(read, 100);
    EXPECT_GE(refills, 3);
}

} // namespace
