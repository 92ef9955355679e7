// SPDX-License-Identifier: GPL-3.0-or-later
// The about page: the version line, the update feed and the check's outcome,
// the links and the night sky.
#include "prefpanes/views/PrefAboutView.h"
#include "platform/settings/SettingsStore.h"
#include "prefpanes/PrefAboutViewModel.h"
#include "settings/SettingsKeys_General.h"
#include "shared/ui/UiColors.h"
#include "shell/MUpdateViewModel.h"
#include "texts/Texts.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/VelkApp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PrefAboutViewTest : public testing::Test {
protected:
    void SetUp() override {
        UserDefaults::standard().removePersistentDomain();
        // The handler captures the fixture, so it must be removed before the fixture goes. It
        // answers true to all requests but records only those that open an address.
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request request, const QStringList& arguments) {
            if (request == DesktopGate::Request::openUrl)
                opened << arguments;
            return true;
        });
    }
    void TearDown() override {
        DesktopGate::setHandlerForTesting({});
        UserDefaults::standard().removePersistentDomain();
    }

    // Declared before the update model, which is built from it; members are built in this order
    // and destroyed in reverse.
    QNetworkAccessManager network;
    MUpdateViewModel updates{network, QStringLiteral("1.0")};
    QStringList opened;
};

} // namespace

TEST(PrefAboutViewModel, TheVersionLineShowsAMissingBuildAsZero) {
    EXPECT_EQ(PrefAboutViewModel::versionText(QStringLiteral("2.4.1"), 0), "V2.4.1 Build 0");
    EXPECT_EQ(PrefAboutViewModel::versionText(QStringLiteral("2.4.1"), 317), "V2.4.1 Build 317");
}

TEST(PrefAboutViewModel, OnlyHttpsAndMailAddressesAreOpenable) {
    // The scheme alone is not enough: https without a host and mailto without an address are
    // refused. QUrl lowers the scheme, so HTTP is judged like http.
    const QList<QPair<const char*, bool>> cases{
        {"https://pelloran.com/quillon/issues", true},
        {"mailto:support@pelloran.com", true},
        {"http://pelloran.com", false},
        {"HTTP://pelloran.com", false},
        {"https://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://pelloran.com", false},
    };
    for (const auto& [text, openable] : cases)
        EXPECT_EQ(PrefAboutViewModel::isOpenableLink(QUrl(QString::fromLatin1(text))), openable) << text;
}

TEST_F(PrefAboutViewTest, WithoutAnHttpsFeedTheCheckSaysWhyAndAsksNothing) {
    PrefAboutView view(updates);
    EXPECT_TRUE(view.versionLabel()->text().startsWith("V"));
    EXPECT_TRUE(view.versionLabel()->text().contains(" Build "));
    EXPECT_EQ(view.findChild<QLabel*>("aboutProductName")->text(), "Quillon");
    EXPECT_EQ(view.feedProblemLabel()->text(), Texts::textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN());
    view.checkButton()->click();
    EXPECT_EQ(view.statusLabel()->text(), Texts::textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN());
    EXPECT_TRUE(view.viewModel().statusIsError());
    // Still able to check right after the click, so the click ended in the message and started
    // nothing.
    EXPECT_TRUE(updates.canCheckForUpdates());

    // The address is stored as it is typed, with no Return and no change of focus.
    QTest::keyClicks(view.feedField(), "http://updates.example.org");
    EXPECT_EQ(SettingsStore::read(SettingsKey::update_feed_host), "http://updates.example.org");
    EXPECT_EQ(view.feedProblemLabel()->text(), Texts::textTheUpdateFeedNeedsAnHttpsAddress());
    view.checkButton()->click();
    EXPECT_EQ(view.statusLabel()->text(), Texts::textTheUpdateFeedNeedsAnHttpsAddress());
    EXPECT_EQ(view.statusLabel()->palette().color(QPalette::WindowText), UiColors::systemRed());
    EXPECT_TRUE(updates.canCheckForUpdates()) << "nothing was requested";
}

TEST_F(PrefAboutViewTest, AnUnreachableFeedGivesTheFailureInRed) {
    PrefAboutView view(updates);
    view.feedField()->clear();
    // Port 1 on this computer, where no server is expected, so the connection fails without
    // reaching any other machine.
    QTest::keyClicks(view.feedField(), "https://127.0.0.1:1");
    EXPECT_TRUE(view.feedProblemLabel()->text().isEmpty());
    view.checkButton()->click();
    // The click returns with the check still running; its outcome arrives through the event loop,
    // hence the wait below.
    EXPECT_TRUE(view.viewModel().isChecking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.viewModel().isChecking(); }, 30000));
    EXPECT_TRUE(view.viewModel().statusIsError());
    EXPECT_TRUE(view.statusLabel()->text().startsWith(Texts::textUpdateCheckFailed() + ": "));
    // The 2 is the length of ": ", so the text must go on with a reason after it.
    EXPECT_GT(view.statusLabel()->text().size(), Texts::textUpdateCheckFailed().size() + 2);
}

TEST_F(PrefAboutViewTest, TheLinksOpenOnlySafeAddresses) {
    PrefAboutView view(updates);
    view.linkButton(QStringLiteral("aboutEMail"))->click();
    EXPECT_EQ(opened, QStringList{"mailto:support@pelloran.com"});
    opened.clear();
    // A refused address returns false and never reaches the desktop handler; the user is told in
    // the status line instead.
    EXPECT_FALSE(view.viewModel().openLink(QUrl(QStringLiteral("http://pelloran.com"))));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(view.statusLabel()->text(), Texts::textOnlyHttpsAndMailAddressesAreOpened());
    view.linkButton(QStringLiteral("aboutReportIssue"))->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().startsWith("https://"));
}

TEST_F(PrefAboutViewTest, ShareDoesNothingWithoutAnApplicationPage) {
    // Before the application names itself the kit has no page for it.
    ASSERT_EQ(VelkApp::appId(), MyAppsId::unset);
    PrefAboutView view(updates);
    const QString clipboard = QGuiApplication::clipboard()->text();
    view.linkButton(QStringLiteral("aboutShare"))->click();
    // Called directly as well, because a click cannot show the false result.
    EXPECT_FALSE(view.viewModel().share());
    EXPECT_TRUE(view.statusLabel()->text().isEmpty()) << "and says nothing";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), clipboard);
}

TEST_F(PrefAboutViewTest, StarsShineOnlyInTheDarkTheme) {
    // Written before the page is built, so the stars are there at once. The later switches reach
    // the page while it is live and are waited for.
    SettingsStore::write(SettingsKey::color_scheme_light, false);
    PrefAboutView view(updates);
    ASSERT_EQ(view.stars().size(), 45);
    for (const StarView& star : view.stars()) {
        EXPECT_GE(star.size, 1);
        EXPECT_LE(star.size, 3);
        EXPECT_GE(star.opacity, 0.2);
        EXPECT_LE(star.opacity, 0.8);
        EXPECT_TRUE(star.position.x() >= 0 && star.position.x() <= 1000);
    }
    SettingsStore::write(SettingsKey::color_scheme_light, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.stars().isEmpty(); }));
    SettingsStore::write(SettingsKey::color_scheme_light, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.stars().size() == 45; }));
}

TEST(StarView, TheTwinkleSwingsAndTheDriftStartsOver) {
    StarView start;
    start.opacity = 0.8;
    start.twinkleTo = 0.2;
    start.twinkleSeconds = 2;
    start.driftSeconds = 20;
    StarView star = start;
    // Two seconds are one full swing, from 0.8 to 0.2. They are also a tenth of the 20 second
    // drift, which gives a scale of 1 - 0.9 * 0.1 = 0.91 and an offset of 5.
    star.advance(2, start);
    EXPECT_NEAR(star.opacity, 0.2, 1e-9);
    EXPECT_NEAR(star.scale, 1 - 0.9 * 0.1, 1e-9);
    EXPECT_NEAR(star.yOffset, 5, 1e-9);
    // The first argument is the time since the start, not a step. At 4 s the opacity is back at
    // 0.8; had the times been added up to 6 s, it would be 0.2 again. The unchanged start star is
    // passed each time for the same reason.
    star.advance(4, start);
    EXPECT_NEAR(star.opacity, 0.8, 1e-9) << "and back";
    star.advance(20, start);
    EXPECT_NEAR(star.yOffset, 0, 1e-9) << "the drift starts over";
}
