// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/HUD.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Deferred actions on a clock the test moves by hand.
class ManualScheduler {
public:
    // The returned function holds a pointer to this object, so the clock must outlive the
    // HUDManager that uses it. The tests declare the clock first for that reason, as locals are
    // destroyed in reverse order.
    HUDManager::Scheduler scheduler() {
        return [this](std::chrono::milliseconds delay, QObject* context, std::function<void()> action) {
            m_pending.push_back({m_now + delay, QPointer<QObject>(context), std::move(action)});
        };
    }
    // Runs what falls due within the given time, earliest first, and searches the list afresh
    // after each action. An action that schedules another one is therefore followed up in the same
    // call if the new one is due in time.
    void advance(std::chrono::milliseconds by) {
        const auto until = m_now + by;
        for (;;) {
            auto next = m_pending.end();
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                // The end() test must come first, as it guards the dereference of next. The strict
                // comparison lets the entry added first win when two are due at the same moment,
                // and <= until includes an action due exactly at the end.
                if (it->due <= until && (next == m_pending.end() || it->due < next->due))
                    next = it;
            }
            if (next == m_pending.end())
                break;
            // The entry is moved out and erased before it runs, since its action may call the
            // scheduler and push to m_pending, which can invalidate the iterator.
            Pending due = std::move(*next);
            m_pending.erase(next);
            // The clock stands at the due time while the action runs, so a delay it asks for
            // counts from there. In advance(10s) from 0, an action due at 1500 ms that asks for
            // 1000 ms more gets 2500 ms, not 11 s.
            m_now = due.due;
            // An action whose context object has been destroyed is dropped without being called;
            // its entry is already gone from the list.
            if (due.context)
                due.action();
        }
        // The time left after the last action passes too, also when nothing was due.
        m_now = until;
    }

private:
    struct Pending {
        // A point on the m_now scale, not the delay that was asked for.
        std::chrono::milliseconds due;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    std::chrono::milliseconds m_now{0};
    std::vector<Pending> m_pending;
};

using namespace std::chrono_literals;

TEST(HUDTest, FinalMessageShowsWithoutSpinnerAndGoesAfterOneAndAHalfSeconds) {
    ManualScheduler clock;
    HUDManager hud(clock.scheduler());
    QWidget host;
    host.resize(400, 300);
    HUDViewModifier* modifier = uses(&host, hud, HUDOptions::standard());
    host.show();

    // Hiding with a message presents the panel first, even one that was not shown before, and
    // leaves the real hiding to the scheduler.
    hud.hide(QStringLiteral("Saved"));
    EXPECT_TRUE(hud.isPresented());
    EXPECT_FALSE(hud.showsProgress());
    EXPECT_TRUE(modifier->hud()->isVisible());
    EXPECT_FALSE(modifier->hud()->showsSpinner()); // although the options allow a spinner
    EXPECT_EQ(modifier->hud()->messageLabel()->text(), QStringLiteral("Saved"));

    // The two steps enclose the limit: at 1499 ms the panel is still there, and at 1500 ms the
    // pending hide is due and runs.
    clock.advance(1499ms);
    EXPECT_TRUE(hud.isPresented());
    clock.advance(1ms);
    EXPECT_FALSE(hud.isPresented());
    EXPECT_FALSE(modifier->hud()->isVisible());
    EXPECT_EQ(hud.message(), QStringLiteral("Saved")); // kept while hidden
}

TEST(HUDTest, ALaterCallWithdrawsThePendingHide) {
    struct Case {
        const char* name;
        std::function<void(HUDManager&)> later;
        bool presentedAfterwards;
    };
    const std::vector<Case> cases = {
        {"show", [](HUDManager& hud) { hud.show(QStringLiteral("Working")); }, true},
        {"update", [](HUDManager& hud) { hud.update(QStringLiteral("Working")); }, true},
        {"hide", [](HUDManager& hud) { hud.hide(); }, false},
    };
    for (const Case& c : cases) {
        ManualScheduler clock;
        HUDManager hud(clock.scheduler());
        hud.hide(QStringLiteral("Done"));
        // The pending hide is due at 1500 ms, so the later call comes 500 ms before it. The 10 s
        // that follow go well past that time, and a hide still pending would close the panel that
        // show or update has presented.
        clock.advance(1000ms);
        c.later(hud);
        clock.advance(10s);
        EXPECT_EQ(hud.isPresented(), c.presentedAfterwards) << c.name;
    }
}

TEST(HUDTest, ASecondFinalMessageGetsItsFullTime) {
    ManualScheduler clock;
    HUDManager hud(clock.scheduler());
    hud.hide(QStringLiteral("first"));
    clock.advance(1000ms);
    hud.hide(QStringLiteral("second"));
    EXPECT_EQ(hud.message(), QStringLiteral("second"));
    // The first hide would have been due at 1500 ms and the second is due at 1000 + 1500 = 2500
    // ms. At 2000 ms a surviving first hide would already have closed the panel.
    clock.advance(1000ms); // 2 s after the first, 1 s after the second
    EXPECT_TRUE(hud.isPresented());
    clock.advance(500ms);
    EXPECT_FALSE(hud.isPresented());
}

TEST(HUDTest, UpdatePresentsAHiddenPanelWithTheSpinner) {
    ManualScheduler clock;
    HUDManager hud(clock.scheduler());
    QWidget host;
    HUDViewModifier* modifier = uses(&host, hud, HUDOptions::standard());
    hud.update(QStringLiteral("Loading"));
    EXPECT_TRUE(hud.isPresented());
    EXPECT_TRUE(hud.showsProgress());
    EXPECT_TRUE(modifier->hud()->showsSpinner());
}

TEST(HUDTest, SpinnerOnlyWhenTheOptionsAllowIt) {
    HUDManager hud;
    HUDOptions options = HUDOptions::standard();
    options.showsProgressView = false;
    for (const bool vertical : {false, true}) {
        options.isVertical = vertical;
        // A new panel is built for each layout. In the second pass the manager is already
        // presenting "x" when the panel is made, so that state must not bring up a spinner either.
        HUD panel(hud, options);
        hud.show(QStringLiteral("x"));
        EXPECT_FALSE(panel.showsSpinner()) << vertical;
    }
}

TEST(HUDTest, SpinnerColourFollowsLayoutAndScheme) {
    HUDManager hud;
    HUDOptions options = HUDOptions::standard();
    QPalette light;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    light.setColor(QPalette::WindowText, QColor(20, 20, 20));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));

    options.isVertical = true;
    HUD vertical(hud, options);
    vertical.setPalette(light);
    // The vertical layout gives white whatever the dark text colour of the light palette.
    EXPECT_EQ(vertical.spinnerColor(), QColor(Qt::white));

    options.isVertical = false;
    HUD horizontal(hud, options);
    horizontal.setPalette(light);
    // Each channel of the window text colour is inverted: 255 - 20 = 235. In the dark scheme below
    // the text colour, 230, is used as it is, and the same panel must follow the change of
    // palette.
    EXPECT_EQ(horizontal.spinnerColor(), QColor(235, 235, 235)); // inverted in a light scheme
    horizontal.setPalette(dark);
    EXPECT_EQ(horizontal.spinnerColor(), QColor(230, 230, 230));
}

TEST(HUDTest, HostIsDisabledExactlyWhilePresentedAndCoverShows) {
    HUDManager hud;
    QWidget host;
    host.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("Go"), &host);
    auto* alreadyOff = new QPushButton(QStringLiteral("Off"), &host);
    alreadyOff->setEnabled(false);
    HUDOptions options = HUDOptions::standard();
    options.disablesContent = true;
    options.contentCoverColor = QColor(0, 0, 0, 80);
    HUDViewModifier* modifier = uses(&host, hud, options);
    host.show();

    EXPECT_TRUE(button->isEnabled());
    hud.show(QStringLiteral("Busy"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(modifier->cover()->isVisible());
    EXPECT_EQ(modifier->cover()->geometry(), host.rect());
    EXPECT_TRUE(modifier->hud()->isEnabled());
    hud.hide();
    EXPECT_TRUE(button->isEnabled());
    // Enabling the content again must not switch on a button that was disabled before the panel
    // came.
    EXPECT_FALSE(alreadyOff->isEnabled());
    EXPECT_FALSE(modifier->cover()->isVisible());

    options.disablesContent = false;
    // A manager of its own keeps this part apart from the first host, which still listens to hud.
    HUDManager other;
    QWidget host2;
    auto* untouched = new QPushButton(QStringLiteral("Go"), &host2);
    uses(&host2, other, options);
    other.show(QStringLiteral("Busy"));
    EXPECT_TRUE(untouched->isEnabled());
}

TEST(HUDTest, TapHidesOnlyWhenTheOptionsSaySo) {
    for (const bool hidesOnTap : {false, true}) {
        HUDManager hud;
        QWidget host;
        host.resize(300, 200);
        HUDOptions options = HUDOptions::standard();
        options.hidesOnTap = hidesOnTap;
        options.animated = false;
        HUDViewModifier* modifier = uses(&host, hud, options);
        host.show();
        hud.show(QStringLiteral("Tap me"));
        QTest::mouseClick(modifier->hud(), Qt::LeftButton);
        // mouseClick delivers its events before it returns, so the manager's state can be read at
        // once.
        EXPECT_EQ(hud.isPresented(), !hidesOnTap) << hidesOnTap;
    }
}

TEST(HUDTest, EmptyMessageLeavesOnlyTheSpinner) {
    HUDManager hud;
    HUD panel(hud, HUDOptions::standard());
    hud.show(QString());
    EXPECT_TRUE(panel.showsSpinner());
    // isHidden() asks about the label itself; isVisible() would also be false merely because the
    // panel around it is not on screen.
    EXPECT_TRUE(panel.messageLabel()->isHidden());
}

} // namespace
