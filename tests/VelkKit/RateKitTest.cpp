// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/RateKit.h"
#include "platform/settings/SettingsStore.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Checks when the rating prompt shows and what its buttons lead to. The stored start count and
// rated flag are set beforehand, alerts are found among the live widgets and clicked, and the
// desktop gate gets a handler that only records the page to open. The application's id is set for
// the whole process, so the check that needs it unset comes before the call to setup.
VelkAlert* visibleAlert() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && alert->isVisible())
            return alert;
    return nullptr;
}

// Answers the next alert that shows with its n-th button.
void answerNextAlert(int button) {
    // Tries again every 10 ms until an alert is up, so it can be queued before the call that
    // raises one.
    QTimer::singleShot(10, [button] {
        if (VelkAlert* alert = visibleAlert())
            alert->buttons().at(button)->click();
        else
            answerNextAlert(button);
    });
}

class RateKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler refers to this fixture object, so TearDown has to take it out before the
        // object is gone.
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request request, const QStringList& arguments) {
            if (request == DesktopGate::Request::openUrl)
                opened << arguments;
            return true;
        });
        SettingsStore::write(SettingsKey::velk_rated, false);
    }
    void TearDown() override { DesktopGate::setHandlerForTesting({}); }

    QStringList opened;
};

TEST_F(RateKitTest, ThePromptShowsOnlyAtTheChosenScheduleMilestones) {
    QWidget window;
    window.show();
    // With second true, 0 and 30 are due and 31 is not; with second false, 7 is due and 30 is not.
    // A set rated flag or a missing window stops the prompt even at a count that is due.
    struct Case {
        qint64 count;
        bool rated;
        bool second;
        bool withWindow;
        bool shown;
    };
    for (const Case& c :
         {Case{30, false, true, true, true}, Case{30, false, false, true, false}, Case{31, false, true, true, false},
          Case{7, false, false, true, true}, Case{0, false, true, true, true}, Case{30, true, true, true, false},
          Case{30, false, true, false, false}}) {
        SettingsStore::write(SettingsKey::velk_startup, c.count);
        SettingsStore::write(SettingsKey::velk_rated, c.rated);
        EXPECT_EQ(RateKit::showRatingPromptIfDue(c.withWindow ? &window : nullptr, c.second), c.shown) << c.count;
        if (VelkAlert* alert = visibleAlert()) {
            EXPECT_TRUE(c.shown);
            alert->buttons().at(1)->click(); // later: nothing stored changes
        }
        EXPECT_EQ(SettingsStore::read(SettingsKey::velk_rated), c.rated);
        EXPECT_EQ(SettingsStore::read(SettingsKey::velk_startup), c.count);
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(RateKitTest, TheReviewLinkNeedsTheApplicationToHaveNamedItself) {
    ASSERT_EQ(VelkApp::appId(), MyAppsId::unset);
    // Queued first, so the alert is answered even if openWriteReview does not return until then.
    answerNextAlert(0);
    RateKit::openWriteReview(); // the notice instead of a page
    EXPECT_TRUE(opened.isEmpty());

    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::appstore);
    QWidget window;
    window.show();
    // 10 is a count at which the schedule chosen by true is due.
    SettingsStore::write(SettingsKey::velk_startup, qint64(10));
    ASSERT_TRUE(RateKit::showRatingPromptIfDue(&window, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(visibleAlert()); }));
    // Button 0 leads to the page and sets the rated flag; button 1, used in the test above, does
    // neither.
    visibleAlert()->buttons().at(0)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::velk_rated));
    const QUrl page(opened.first());
    EXPECT_EQ(page.scheme(), QStringLiteral("https"));
    EXPECT_TRUE(page.path().contains(QStringLiteral("/app/id")));
    EXPECT_EQ(page.query(), QStringLiteral("action=write-review"));
}

} // namespace
