// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ContinuousPressButton.h"

#include "shared/MIcons.h"
#include "shared/ui/UiColors.h"
#include "velkkit/Colours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

#include <cstdio>

namespace {

// Flushes after each line, so the trace shows at once even where standard output is a pipe and
// would otherwise be held back in a buffer.
void say(const char* line) {
    std::printf("ContinuousPressButton: %s\n", line);
    std::fflush(stdout);
}

// A press held for 650 ms acts four times: at once, then at about 400, 500 and 600 ms.
constexpr int repeatDelayMs = 300;
constexpr int repeatIntervalMs = 100;

QColor gray(double opacity) {
    return NSColor::withAlpha(QColor(0x8e, 0x8e, 0x93), opacity);
}

// What a screen reader meets: a button, named by the owner's accessible
// name, pressed once by its press action, unavailable while disabled.
class ContinuousPressButtonAccessible : public QAccessibleWidget {
public:
    // Reports the push button role; the name and the rest of the state come from the base class.
    explicit ContinuousPressButtonAccessible(ContinuousPressButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The base state reads QWidget's enabled flag, which the button's own setDisabled leaves
        // alone, so the button's flag has to be added here.
        if (button()->isDisabled())
            state.disabled = true;
        state.pressed = button()->isPressed();
        return state;
    }

    QStringList actionNames() const override {
        return button()->isDisabled() ? QStringList() : QStringList{pressAction()};
    }

    // Goes through tapFallback rather than pressStarted: a screen reader sends no release, so a
    // started press would go on repeating.
    void doAction(const QString& name) override {
        if (name == pressAction() && !button()->isDisabled())
            button()->tapFallback();
    }

private:
    ContinuousPressButton* button() const { return static_cast<ContinuousPressButton*>(widget()); }
};

// Qt asks with the object's class name and then those of its base classes. The name match is what
// makes the cast valid, and null lets Qt ask the other factories.
QAccessibleInterface* continuousPressButtonAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ContinuousPressButton") && object && object->isWidgetType())
        return new ContinuousPressButtonAccessible(static_cast<ContinuousPressButton*>(object));
    return nullptr;
}

} // namespace

ContinuousPressButton::ContinuousPressButton(std::function<void()> action, QString image, bool isDisabled,
                                             QWidget* parent)
    : QWidget(parent), m_action(std::move(action)), m_image(std::move(image)), m_isDisabled(isDisabled),
      m_transition(new QVariantAnimation(this)) {
    // A button in the accessibility tree, not a plain area.
    static const bool spokenAsButton = [] {
        // The static's initialiser runs once, with the first button built, so the factory is
        // installed a single time for all buttons.
        QAccessible::installFactory(continuousPressButtonAccessible);
        return true;
    }();
    (void)spokenAsButton;
    setFixedSize(24, 24);
    setAttribute(Qt::WA_Hover);
    // Reached with the Tab key only; a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // Both ends start as the same look, so the first paint shows the present state with no
    // transition from empty colours.
    m_fromLook = m_toLook = look(state());
    m_transition->setStartValue(0.0);
    m_transition->setEndValue(1.0);
    m_transition->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
}

// The values stand in the order of the fields: symbol, fill top, fill bottom, border, scale,
// shadow. Disabled and pressed lie flat, and pressed also shrinks to 0.95, which makes the
// 24-point button look 22.8 points wide.
ContinuousPressButton::Look ContinuousPressButton::look(State state) {
    const QColor accent = UiColors::accent();
    switch (state) {
    case State::disabled:
        return {gray(0.4), gray(0.05), gray(0.08), gray(0.15), 1, false};
    case State::pressed:
        return {Qt::white, NSColor::withAlpha(accent, 0.8), accent, NSColor::withAlpha(accent, 0.8), 0.95, false};
    case State::hovered:
        return {accent, gray(0.15), gray(0.25), NSColor::withAlpha(accent, 0.5), 1, true};
    case State::normal:
        return {UiColors::primaryLabel(), gray(0.08), gray(0.12), gray(0.3), 1, true};
    }
    return {};
}

// The order of the tests is the priority: a button disabled while it is held shows as disabled
// although m_isPressed is still set.
ContinuousPressButton::State ContinuousPressButton::state() const {
    if (m_isDisabled)
        return State::disabled;
    if (m_isPressed)
        return State::pressed;
    return m_isHovered ? State::hovered : State::normal;
}

// Does not end a running repeat itself: the next tick sees the flag and stops the timer, and
// delayedStart refuses to start one.
void ContinuousPressButton::setDisabled(bool disabled) {
    m_isDisabled = disabled;
    restyle(200);
}

// The signal follows the action and is sent even when no action was given.
void ContinuousPressButton::perform() {
    if (m_action)
        m_action();
    emit actionPerformed();
}

void ContinuousPressButton::pressStarted() {
    if (m_isPressed || m_isDisabled)
        return;
    say("Press started");
    say("Starting continuous action");
    // Set before the action runs, so that the action sees the button as pressed and a nested
    // pressStarted is refused.
    m_isPressed = true;
    restyle(150);
    perform();
    say("First action executed");
    // The shot is dropped if the button is destroyed, but a release does not cancel it.
    QTimer::singleShot(repeatDelayMs, this, &ContinuousPressButton::delayedStart);
}

void ContinuousPressButton::delayedStart() {
    // The button may have been released or disabled since the press, so both are looked at again.
    // The m_timer test keeps a second shot, left by a quick second press, from adding another
    // timer.
    if (!m_isPressed || m_isDisabled || m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(repeatIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &ContinuousPressButton::tick);
    m_timer->start();
}

void ContinuousPressButton::tick() {
    if (m_isDisabled) {
        stop();
        return;
    }
    say("Timer triggered action");
    perform();
}

void ContinuousPressButton::pressEnded() {
    say("Press ended");
    stop();
}

void ContinuousPressButton::stop() {
    say("Stopping continuous action");
    // Cleared even when no timer runs yet, which is the case for a release within the first 300
    // ms.
    m_isPressed = false;
    if (m_timer) {
        m_timer->stop();
        // Deleted later because tick calls this from within the timer's own timeout signal.
        m_timer->deleteLater();
    }
    // The deletion waits for the event loop, so the pointer is cleared by hand: isRepeating,
    // delayedStart and tapFallback take a set pointer for a running repeat.
    m_timer = nullptr;
    restyle(150);
}

// Acts once and leaves m_isPressed and the look alone. While the repeat runs it does nothing, so a
// key adds no extra action to a held press.
void ContinuousPressButton::tapFallback() {
    if (m_timer || m_isDisabled)
        return;
    say("Tap gesture fallback");
    perform();
}

void ContinuousPressButton::setHovered(bool hovered) {
    if (m_isDisabled)
        return;
    m_isHovered = hovered;
    restyle(200);
}

void ContinuousPressButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressStarted();
    event->accept();
}

void ContinuousPressButton::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press, even when the pointer has left it. A
    // press refused while disabled never set m_isPressed, so its release has nothing to stop.
    if (event->button() == Qt::LeftButton && m_isPressed)
        pressEnded();
    event->accept();
}

void ContinuousPressButton::enterEvent(QEnterEvent*) {
    setHovered(true);
}

void ContinuousPressButton::leaveEvent(QEvent*) {
    setHovered(false);
}

// A keyboard activation is a single click that the press gesture does not take.
void ContinuousPressButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        tapFallback();
        return;
    }
    // Other keys go on to the base class, so the parent can still handle them.
    QWidget::keyPressEvent(event);
}

// Mixes the two looks by m_progress: halfway from normal to pressed the scale is 1 + (0.95 - 1) *
// 0.5 = 0.975. The shadow is either there or not, so it switches at the midpoint.
ContinuousPressButton::Look ContinuousPressButton::shownLook() const {
    auto mix = [t = m_progress](const QColor& a, const QColor& b) { return UiColors::mix(a, b, t); };
    return {mix(m_fromLook.symbol, m_toLook.symbol),
            mix(m_fromLook.fillTop, m_toLook.fillTop),
            mix(m_fromLook.fillBottom, m_toLook.fillBottom),
            mix(m_fromLook.border, m_toLook.border),
            m_fromLook.scale + (m_toLook.scale - m_fromLook.scale) * m_progress,
            m_progress < 0.5 ? m_fromLook.shadow : m_toLook.shadow};
}

// Eases from the look on screen to the look of the current state.
void ContinuousPressButton::restyle(int milliseconds) {
    // Taken before m_toLook and m_progress change, since shownLook reads both; a state change in
    // mid-transition then goes on from the colours on screen without a jump.
    m_fromLook = shownLook();
    m_toLook = look(state());
    m_progress = 0;
    // Starting a running animation has no effect, so it is stopped first to run again from 0.
    m_transition->stop();
    m_transition->setDuration(milliseconds);
    m_transition->start();
    update();
}

void ContinuousPressButton::paintEvent(QPaintEvent*) {
    const Look colors = shownLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales about the centre: without the two moves a pressed button would shrink towards its top
    // left corner.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(colors.scale, colors.scale);
    painter.translate(-width() / 2.0, -height() / 2.0);
    // In a 24 by 24 button the plate is 22 by 21 at (1, 1). The extra point left at the bottom
    // holds the shadow, which lies one point lower.
    const QRectF bounds = QRectF(rect()).adjusted(1, 1, -1, -2);
    QPainterPath plate;
    plate.addRoundedRect(bounds, 6, 6);
    if (colors.shadow)
        painter.fillPath(plate.translated(0, 1), QColor(0, 0, 0, 38));
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0, colors.fillTop);
    fill.setColorAt(1, colors.fillBottom);
    painter.fillPath(plate, fill);
    painter.setPen(QPen(colors.border, 1));
    painter.drawPath(plate);
    const QPixmap symbol = MIcons::symbolPixmap(m_image, 14, colors.symbol);
    if (!symbol.isNull()) {
        // A pixmap's size counts device pixels: 28 pixels at a ratio of 2 cover 14 points, placed
        // (24 - 14) / 2 = 5 points in.
        const QSizeF size = QSizeF(symbol.size()) / symbol.devicePixelRatioF();
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), symbol);
    }
}
