// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/RateView.h"
#include "UiTestSupport.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_General.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// Checks a settings panel with three switches, a rating button and a coloured shield against the
// settings store behind it. The fixture empties the persistent domain of the standard UserDefaults
// before and after a test, so a switch turned off in one test cannot alter the starting values
// another relies on. Tests drive a view through its switches, a click or a key, then read back
// switch states, stored keys, the shield's colour or the number of rateRequested signals. Views
// built side by side show that a setting's state is shared and not kept per view.
class RateViewTest : public UiTest {
protected:
    // The base fixture comes up first and, in TearDown, goes down last, so the settings are
    // cleared while it is still in place.
    void SetUp() override {
        UiTest::SetUp();
        UserDefaults::standard().removePersistentDomain();
    }
    void TearDown() override {
        UserDefaults::standard().removePersistentDomain();
        UiTest::TearDown();
    }
    // The order is analytics, crash reports, local logger, and the expected lists depend on it:
    // {true, false, true} means that crash reports alone are off.
    static QList<bool> shown(const RateView& view) {
        return {view.analyticsSwitch()->isChecked(), view.crashReportSwitch()->isChecked(),
                view.localLoggerSwitch()->isChecked()};
    }
};

TEST_F(RateViewTest, AFreshViewHoldsItsStartingValues) {
    const RateView plain;
    EXPECT_EQ(shown(plain), (QList<bool>{true, true, true})) << "a fresh installation: every switch on";
    EXPECT_FALSE(plain.isHideRateButton());
    EXPECT_EQ(plain.infoWidth(), 400.0);
    ASSERT_NE(plain.rateButton(), nullptr);

    const RateView feedback(true);
    EXPECT_TRUE(feedback.isHideRateButton());
    EXPECT_EQ(feedback.rateButton(), nullptr) << "the feedback form's view has no rating row";
    EXPECT_EQ(feedback.infoWidth(), 400.0);

    // Its picture: each switch and the rate button are drawn where they stand.
    RateView shown;
    // The view is never put on screen, so it takes its preferred size here before it is grabbed.
    shown.adjustSize();
    const QImage picture = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const QByteArray out = qgetenv("QUILLON_RATEVIEW_SHOT"); !out.isEmpty())
        picture.save(QString::fromLocal8Bit(out));
    // Counts the distinct colours inside a widget's rectangle, mapped into the view's coordinates.
    // Clipping to the picture keeps pixel() within bounds, and a widget wholly outside gives an
    // empty area and a count of 0.
    const auto colours = [&](const QWidget* widget) {
        const QRect area = QRect(widget->mapTo(&shown, QPoint(0, 0)), widget->size()).intersected(picture.rect());
        QSet<QRgb> seen;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                seen.insert(picture.pixel(x, y));
        return seen.size();
    };
    for (const QWidget* part : std::initializer_list<const QWidget*>{shown.analyticsSwitch(), shown.crashReportSwitch(),
                                                                     shown.localLoggerSwitch(), shown.rateButton()}) {
        ASSERT_TRUE(part->isVisibleTo(&shown)) << part->metaObject()->className();
        // An area filled with one flat colour would count 1, so more than three means that
        // something was drawn there.
        EXPECT_GT(colours(part), 3) << part->metaObject()->className();
    }
}

// Each switch writes its own key; the other view and the store agree at once.
TEST_F(RateViewTest, TwoViewsShareTheThreeSettings) {
    RateView first;
    RateView second(true);
    first.crashReportSwitch()->setChecked(false);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::enable_crash_report));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::enable_analytics));
    EXPECT_EQ(shown(second), (QList<bool>{true, false, true}));
    second.localLoggerSwitch()->setChecked(false);
    EXPECT_EQ(shown(first), (QList<bool>{true, false, false}));
    // Written straight to the store without touching a switch, so both views have to pick the
    // change up from there.
    SettingsStore::write(SettingsKey::enable_analytics, false);
    EXPECT_EQ(shown(first), (QList<bool>{false, false, false})) << "a change made elsewhere";
    EXPECT_EQ(shown(second), (QList<bool>{false, false, false}));
}

TEST_F(RateViewTest, TheRateButtonAsksItsPlacingView) {
    RateView view;
    QSignalSpy asked(&view, &RateView::rateRequested);
    view.rateButton()->click();
    EXPECT_EQ(asked.size(), 1);
}

} // namespace

namespace {

// The shield is green only while nothing at all is collected.
TEST_F(RateViewTest, TheShieldTurnsGreenWhenEverySwitchIsOff) {
    RateView view;
    const QColor collecting = view.shieldColor();
    for (QCheckBox* toggle : {view.analyticsSwitch(), view.crashReportSwitch(), view.localLoggerSwitch()})
        toggle->setChecked(false);
    const QColor nothing = view.shieldColor();
    EXPECT_NE(collecting, nothing);
    view.crashReportSwitch()->setChecked(true);
    EXPECT_EQ(view.shieldColor(), collecting) << "any one switch on turns it back at once";
}

TEST_F(RateViewTest, ReturnPressesTheRatingButton) {
    RateView view;
    QSignalSpy asked(&view, &RateView::rateRequested);
    QTest::keyClick(view.analyticsSwitch(), Qt::Key_Return);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(view.analyticsSwitch()->isChecked()) << "Return does not flip the focused switch";

    // This view has no rating button, so Return has nothing to press; the test only requires that
    // the key is handled without a crash.
    RateView feedback(true);
    QTest::keyClick(&feedback, Qt::Key_Return);
}

} // namespace
