// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/PelloranApps.h"
#include "velkkit/DomainError.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Follows a list of app entries from its JSON file through load to the window and the views that
// show it. Several tests share the list in apps.json, whose two entries differ: the first has a
// link and two screenshots, the second ends up with neither. The display place given to a view
// decides whether it can start folded and whether it shows feature labels.
QString fixture(const char* name) {
    return QStringLiteral(VELKKIT_FIXTURES "/pelloran_apps/") + QString::fromLatin1(name);
}

// Searches the whole widget tree by object name, so a button's place in the layout does not
// matter.
QList<QPushButton*> buttonsNamed(QWidget* view, const char* name) {
    return view->findChildren<QPushButton*>(QString::fromLatin1(name));
}

TEST(PelloranAppsTest, ShippedListIsEmptyAndOpensNoWindow) {
    const PelloranAppsList list = PelloranApps::builtIn();
    EXPECT_TRUE(list.apps.isEmpty());
    // Counted before the call, so that a window made but not returned would show up as well.
    const qsizetype before = QApplication::topLevelWidgets().size();
    EXPECT_EQ(PelloranAppsWin::openIfAny(list), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST(PelloranAppsTest, FixtureListReadsOnceEachWithSafeLinksAndFiles) {
    const PelloranAppsList list = PelloranApps::load(fixture("apps.json"));
    ASSERT_EQ(list.apps.size(), 2); // the repeated id is skipped
    EXPECT_EQ(list.makerHandle, QStringLiteral("@maker"));
    const PelloranAppEntry& notes = list.apps.at(0);
    EXPECT_EQ(notes.name, QStringLiteral("Notes Pad"));
    EXPECT_EQ(notes.link, QUrl(QStringLiteral("https://example.com/notes")));
    EXPECT_EQ(notes.screenshotPaths.size(), 2);
    EXPECT_TRUE(notes.screenshotPaths.first().endsWith(QStringLiteral("pelloran_apps/one.webp")));
    const PelloranAppEntry& clock = list.apps.at(1);
    EXPECT_TRUE(clock.singleScreenshot);
    EXPECT_TRUE(clock.link.isEmpty());            // plain http is not opened
    EXPECT_TRUE(clock.screenshotPaths.isEmpty()); // nothing outside the list's folder
}

TEST(PelloranAppsTest, BadListsGiveClearErrors) {
    struct Case {
        const char* file;
        qint64 code;
    };
    for (const Case& c :
         {Case{"missing.json", PelloranApps::unreadableCode}, Case{"broken.json", PelloranApps::malformedCode},
          Case{"no_id.json", PelloranApps::malformedCode}}) {
        try {
            PelloranApps::load(fixture(c.file));
            // Reached only when load returns instead of throwing, which is a failure for these
            // files.
            ADD_FAILURE() << c.file;
        } catch (const DomainError& error) {
            // A file that cannot be read and one whose contents are wrong share the error domain
            // and differ in the code.
            EXPECT_TRUE(error.is(QString::fromLatin1(PelloranApps::kErrorDomain), c.code)) << c.file;
            EXPECT_FALSE(error.localizedDescription().isEmpty());
        }
    }
}

TEST(PelloranAppsTest, WindowShowsOneCardPerEntry) {
    PelloranAppsWin* window = PelloranAppsWin::openIfAny(PelloranApps::load(fixture("apps.json")));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pelloran Apps"));
    EXPECT_EQ(window->size(), QSize(1024, 720));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(window->content()->cards().size(), 2);
    EXPECT_TRUE(buttonsNamed(window, "expandDetails").isEmpty());
    // WA_DeleteOnClose makes the window delete itself, so the pointer must be neither used nor
    // deleted after this.
    window->close();
}

TEST(PelloranAppsTest, PrefStartsFoldedUntilTheDayHasPassed) {
    const PelloranAppsList list = PelloranApps::load(fixture("apps.json"));
    // A day still to come keeps the pref view folded; once the day is past, as 2020-01-01 is
    // below, the view starts open. Counting from today keeps this case true whenever the test
    // runs.
    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    PelloranAppsView folded(list, tomorrow, PelloranAppsViewDisplayPlace::pref);
    EXPECT_FALSE(folded.isExpandDetails());
    // Cards are built on unfolding, so a folded view has none.
    EXPECT_TRUE(folded.cards().isEmpty());
    // An ASSERT, because first() on the next line needs a list that is not empty.
    ASSERT_EQ(buttonsNamed(&folded, "expandDetails").size(), 1);
    buttonsNamed(&folded, "expandDetails").first()->click();
    EXPECT_TRUE(folded.isExpandDetails());
    EXPECT_EQ(folded.cards().size(), 2);

    PelloranAppsView open(list, QStringLiteral("2020-01-01"), PelloranAppsViewDisplayPlace::pref);
    EXPECT_TRUE(open.isExpandDetails());
    EXPECT_EQ(open.cards().size(), 2);
}

TEST(PelloranAppsTest, CompactPlacesLeaveOutHeaderAndFeatures) {
    const PelloranAppsList list = PelloranApps::load(fixture("apps.json"));
    PelloranAppsView tiny(list, QString(), PelloranAppsViewDisplayPlace::tiny);
    EXPECT_EQ(tiny.cards().size(), 2);
    EXPECT_TRUE(tiny.findChildren<QLabel*>(QStringLiteral("feature")).isEmpty());
    PelloranAppsView withFeatures(list, QString(), PelloranAppsViewDisplayPlace::tinyWithFeatures);
    EXPECT_EQ(withFeatures.findChildren<QLabel*>(QStringLiteral("feature")).size(), 2);
    EXPECT_TRUE(buttonsNamed(&withFeatures, "expandDetails").isEmpty());
}

TEST(PelloranAppsTest, GetButtonTellsTheCallback) {
    const PelloranAppsList list = PelloranApps::load(fixture("apps.json"));
    // Declared before view, so it outlives the callback that refers to it.
    QStringList clicked;
    PelloranAppsView view(list, QString(), PelloranAppsViewDisplayPlace::tiny,
                          [&](const QString& id) { clicked << id; });
    // The entry without a safe link has its button off; the action still reports.
    QPushButton* get = view.cards().at(1)->findChild<QPushButton*>(QStringLiteral("get"));
    ASSERT_TRUE(get);
    EXPECT_FALSE(get->isEnabled());
    // click() does nothing on a disabled button, so the action is called directly.
    view.openApp(QStringLiteral("clock"));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("clock")});
}

} // namespace
