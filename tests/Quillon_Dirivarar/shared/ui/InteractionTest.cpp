// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"
#include "shared/ui/ContinuousPressButton.h"
#include "shared/ui/SlideableDivider.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives a button that repeats while held, two draggable dividers and a click gesture with made-up
// mouse events, then checks the actions, sizes and points they report. The button tests run on
// real timers, so they wait for signals or states and count actions through the fixture's counter.
// The divider and gesture tests pass global positions through sendMouse, which delivers each event
// before it returns. FakeEditor supplies the layout and window size that limit a width and counts
// the saves.
class ContinuousPressButtonTest : public UiTest {
protected:
    // The lambda writes to actions, which is initialised after this member, so it must not run
    // before the fixture is fully built.
    ContinuousPressButton button{[this] { ++actions; }, QStringLiteral("chevron.forward"), false};
    int actions = 0;
};

TEST_F(ContinuousPressButtonTest, ShortClickActsOnce) {
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(button.isPressed());
    // Longer than the 0.4 s before the first repeat, so a timer left running by the click would
    // show up as a second action.
    QTest::qWait(450);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(button.isRepeating());
}

TEST_F(ContinuousPressButtonTest, HoldRepeatsFromFourTenthsEveryTenth) {
    QSignalSpy acted(&button, &ContinuousPressButton::actionPerformed);
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(actions, 1);
    ASSERT_TRUE(acted.wait(2000));
    // Goes on at once when the press and the first repeat are both recorded, otherwise waits for
    // one more action.
    ASSERT_TRUE(acted.size() >= 2 || acted.wait(2000));
    // 380 is 400 less 5 percent, the amount by which Qt's coarse timers may be off. There is no
    // upper limit, as a busy machine can delay a timer.
    EXPECT_GE(clock.elapsed(), 380) << "the first repeat comes 0.4 s after the press";
    EXPECT_TRUE(button.isRepeating());
    ASSERT_TRUE(acted.wait(2000));
    QTest::mouseRelease(&button, Qt::LeftButton);
    // Taken straight after the release, before events run again. The 250 ms that follow would hold
    // two more repeats if the timer were still going.
    const int released = actions;
    EXPECT_FALSE(button.isRepeating());
    QTest::qWait(250);
    EXPECT_EQ(actions, released);
}

TEST_F(ContinuousPressButtonTest, DisabledButtonIgnoresPressAndHover) {
    button.setDisabled(true);
    QTest::mousePress(&button, Qt::LeftButton);
    button.setHovered(true);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(button.isPressed());
    EXPECT_FALSE(button.isHovered());
    EXPECT_EQ(button.state(), ContinuousPressButton::State::disabled);
    // Called directly, with no mouse event, so this path has to refuse a disabled button by
    // itself.
    button.tapFallback();
    EXPECT_EQ(actions, 0);
}

TEST_F(ContinuousPressButtonTest, DisablingDuringHoldStopsAtNextTick) {
    QSignalSpy acted(&button, &ContinuousPressButton::actionPerformed);
    QTest::mousePress(&button, Qt::LeftButton);
    ASSERT_TRUE(acted.wait(2000)); // the first repeat
    button.setDisabled(true);
    // The repeat ends at a later timer tick and not inside setDisabled, so the end is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button.isRepeating(); }, 15000));
    EXPECT_FALSE(button.isPressed());
    // Counted before the late release and the enabling; the total of one more further down shows
    // that neither of them acts.
    const int stopped = actions;
    QTest::mouseRelease(&button, Qt::LeftButton);
    button.setDisabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(actions, stopped + 1) << "works as usual once enabled again";
}

TEST_F(ContinuousPressButtonTest, TwoQuickPressesRunOneRepeatTimer) {
    QTest::mouseClick(&button, Qt::LeftButton);
    // Shorter than the 0.4 s delay, so a delay still pending from the first click would overlap
    // the second hold.
    QTest::qWait(100);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.isRepeating(); }, 15000));
    const int timers = button.findChildren<QTimer*>().size();
    // Time for about three repeats, during which no further timer may appear among the button's
    // children.
    QTest::qWait(350);
    EXPECT_EQ(button.findChildren<QTimer*>().size(), timers);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(button.isRepeating());
}

TEST(ContinuousPressLookTest, ColoursByFirstMatchingState) {
    using State = ContinuousPressButton::State;
    EXPECT_EQ(ContinuousPressButton::look(State::pressed).symbol, QColor(Qt::white));
    EXPECT_EQ(ContinuousPressButton::look(State::pressed).scale, 0.95);
    EXPECT_FALSE(ContinuousPressButton::look(State::pressed).shadow);
    EXPECT_FALSE(ContinuousPressButton::look(State::disabled).shadow);
    EXPECT_TRUE(ContinuousPressButton::look(State::normal).shadow);
    EXPECT_NEAR(ContinuousPressButton::look(State::disabled).symbol.alphaF(), 0.4, 0.01);
}

// Sends a mouse event with the given global position (the local one follows it).
void sendMouse(QWidget* widget, QEvent::Type type, QPointF global) {
    // The widget's global origin is taken off, so callers give one position and the event's two
    // stay consistent.
    const QPointF local = global - QPointF(widget->mapToGlobal(QPoint(0, 0)));
    // A release reports no button as still held, since the second button argument is the state
    // after the event.
    QMouseEvent event(type, local, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class FakeEditor : public DividerEditorContext {
public:
    EditorLayout layout = EditorLayout::hstack;
    double width = 1200;
    int saves = 0;
    EditorLayout projectEditorLayout() const override { return layout; }
    QSizeF projectWinSize() const override { return {width, 800}; }
    void saveEditorLayout() override { ++saves; }
};

TEST(SlideableDividerTest, DragStartsAtTenPointsWithWholeTravel) {
    auto height = ValueBinding<double>::stored(200);
    VSlideableDivider divider(50, height);
    const QPointF press(10, 10);
    sendMouse(&divider, QEvent::MouseButtonPress, press);
    sendMouse(&divider, QEvent::MouseMove, press + QPointF(6, 6)); // 8.5 points away
    EXPECT_EQ(height.value(), 200);
    EXPECT_FALSE(divider.dimensionStart());
    // Ten points from the press the drag begins, and the travel before the threshold counts too:
    // 200 + 10 = 210.
    sendMouse(&divider, QEvent::MouseMove, press + QPointF(0, 10));
    EXPECT_EQ(height.value(), 210);
    // Measured from the press and not from the last move: 200 + 37 = 237, not 210 + 37.
    sendMouse(&divider, QEvent::MouseMove, press + QPointF(0, 37));
    EXPECT_EQ(height.value(), 237);
    // 200 - 400 would be -200, so the height stops at the minimum of 50.
    sendMouse(&divider, QEvent::MouseMove, press + QPointF(0, -400));
    EXPECT_EQ(height.value(), 50);
    sendMouse(&divider, QEvent::MouseButtonRelease, press);
    EXPECT_FALSE(divider.dimensionStart());
}

TEST(SlideableDividerTest, WidthLimitsByLayoutAndSaveAtEnd) {
    struct Case {
        EditorLayout layout;
        std::optional<double> largest;
    };
    for (const Case& c : {Case{EditorLayout::hstackLeft, 600}, Case{EditorLayout::hstack, 850},
                          Case{EditorLayout::vstack, std::nullopt}, Case{EditorLayout::largeSizePreview, std::nullopt}})
        EXPECT_EQ(HSlideableDivider::largestWidth(c.layout, 1200), c.largest);
    // 100 - 500 = -400 is raised to the minimum of 150; nullopt means no upper limit.
    EXPECT_EQ(HSlideableDivider::dragged(100, -500, 150, std::nullopt), 150);
    // 100 is first raised to 150, then cut to 120. The order matters, and std::clamp would not do
    // here, as it needs a low bound no greater than the high one.
    EXPECT_EQ(HSlideableDivider::dragged(100, 0, 150, 120.0), 120) << "a narrow window's limit wins over the minimum";

    // Declared before the divider that is given its address, so it is destroyed after it.
    FakeEditor editor;
    editor.layout = EditorLayout::hstackLeft;
    auto width = ValueBinding<double>::stored(300);
    HSlideableDivider divider(width, 100, 8, Qt::gray, &editor);
    sendMouse(&divider, QEvent::MouseButtonPress, {4, 100});
    // 300 + 900 = 1200 is cut to 600, the limit of hstackLeft in the fake window 1200 wide.
    sendMouse(&divider, QEvent::MouseMove, {904, 100});
    EXPECT_EQ(width.value(), 600);
    sendMouse(&divider, QEvent::MouseButtonRelease, {904, 100});
    EXPECT_EQ(editor.saves, 1);

    auto height = ValueBinding<double>::stored(100);
    VSlideableDivider free(10, height);
    sendMouse(&free, QEvent::MouseButtonPress, {4, 1});
    sendMouse(&free, QEvent::MouseMove, {4, 5001});
    EXPECT_EQ(height.value(), 5100) << "no largest height";
    sendMouse(&free, QEvent::MouseButtonRelease, {4, 5001});
}

TEST(ClickGestureTest, ReportsPressLocationWhenPointerStayed) {
    QWidget view;
    view.resize(100, 100);
    QList<QPointF> single, twice;
    onClickGesture(&view, [&single](QPointF at) { single << at; });
    // A second handler on the same view; each keeps its own list, so one event sequence tests
    // both.
    onClickGesture(&view, 2, [&twice](QPointF at) { twice << at; });
    EXPECT_THROW(onClickGesture(&view, 0, [](QPointF) {}), std::invalid_argument);

    sendMouse(&view, QEvent::MouseButtonPress, {20, 20});
    sendMouse(&view, QEvent::MouseButtonRelease, {21, 19});
    ASSERT_EQ(single.size(), 1);
    // The press point is reported, not the release point (21, 19).
    EXPECT_EQ(single[0], QPointF(20, 20));
    EXPECT_TRUE(twice.isEmpty()) << "a single click never completes a double click";

    // One point along both axes, a distance of about 1.41, still counts as staying; 1.5 along one
    // axis does not.
    EXPECT_TRUE(isClickInPlace({20, 20}, {21, 21}));
    EXPECT_FALSE(isClickInPlace({20, 20}, {21.5, 20}));

    // Qt delivers the second press of a double click as MouseButtonDblClick, so no further
    // MouseButtonPress is sent here.
    sendMouse(&view, QEvent::MouseButtonDblClick, {20, 20});
    sendMouse(&view, QEvent::MouseButtonRelease, {20, 20});
    EXPECT_EQ(twice.size(), 1);
}

} // namespace
