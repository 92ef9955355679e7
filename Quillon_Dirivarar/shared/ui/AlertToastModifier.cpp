// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/AlertToastModifier.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
// Drives one toast over a host from a boolean flag. The flag's observer, presentingChanged(),
// shows, rebuilds or hides the toast; the timer, a dismissing tap and the action button merely set
// the flag to false, so dismissal takes that same path through hide(). The animation moves
// m_progress between 0 and 1, and layoutStack() turns that number into geometry and opacity. Once
// an exit animation ends, finishRemoval() drops the widgets and runs the completion. The stack
// widget lives in the host's window, and the view inside it is replaced on each rebuild.
constexpr int defaultPadding = 16;
// A critically damped spring with a response of half a second settles in about this time.
constexpr int springMilliseconds = 450;

QSize mainScreenSize() {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return {0, 0};
}
} // namespace

AlertToastModifier::AlertToastModifier(QWidget* host, ValueBinding<bool> isPresenting, double duration,
                                       bool tapToDismiss, double offsetY, std::function<AlertToast()> alert,
                                       std::function<void()> onTap, std::function<void()> completion)
    : QObject(host), m_host(host), m_isPresenting(std::move(isPresenting)), m_duration(duration),
      m_tapToDismiss(tapToDismiss), m_offsetY(offsetY), m_alert(std::move(alert)), m_onTap(std::move(onTap)),
      m_completion(std::move(completion)), m_animation(new QVariantAnimation(this)) {
    m_animation->setDuration(springMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        layoutStack();
    });
    // The animation ends in both directions; m_removing tells an exit from an entrance. Stopping
    // it halfway does not emit finished(), so a reversed exit is not taken for a completed one.
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_removing)
            finishRemoval();
    });
    host->installEventFilter(this);
    m_isPresenting.observe(this, [this] { presentingChanged(); });
    if (m_isPresenting.value())
        presentingChanged();
}

AlertToastModifier::~AlertToastModifier() {
    // The stack is a child of the window, not of this object, so it would outlive the modifier.
    // The pointer is null if the window has destroyed it first.
    if (m_stack)
        delete m_stack.data();
}

void AlertToastModifier::presentingChanged() {
    const bool presenting = m_isPresenting.value();
    if (presenting && !m_shown)
        show();
    else if (presenting)
        refresh();
    else if (m_shown)
        hide();
}

void AlertToastModifier::show() {
    m_shown = true;
    const AlertToast toast = m_alert();
    // A raise during the exit keeps the stack and turns the animation round from where it stands,
    // say 0.4. Otherwise m_progress must be 0 before buildContent(), which lays the stack out at
    // once.
    if (m_removing && m_stack) {
        m_removing = false;
        buildContent(toast);
    } else {
        m_progress = 0;
        buildContent(toast);
    }
    appearAction(toast);
    animateTo(1);
    emit appeared();
}

void AlertToastModifier::hide() {
    m_shown = false;
    // Whatever lowered the flag, the dismissal of this toast has no more work:
    // left pending, it would cut short the next toast the host raises.
    cancelDismissal();
    if (!m_stack) {
        finishRemoval();
        return;
    }
    m_removing = true;
    animateTo(0);
}

void AlertToastModifier::appearAction(const AlertToast& toast) {
    cancelDismissal();
    // A loading toast stays until its host lowers the flag; the toasts the host
    // raises after it dismiss themselves as the host asked.
    const bool loading = toast.type.kind == AlertToast::AlertType::Kind::loading;
    m_shownTapToDismiss = m_tapToDismiss && !loading;
    // A duration of 0 or less also means no timer: the toast stays until a tap, its button or the
    // host lowers the flag.
    if (loading || m_duration <= 0)
        return;
    m_workItem = new QTimer(this);
    m_workItem->setSingleShot(true);
    connect(m_workItem, &QTimer::timeout, this, [this, timer = m_workItem] {
        if (m_workItem == timer)
            m_workItem = nullptr;
        timer->deleteLater();
        m_isPresenting.setValue(false);
    });
    m_workItem->start(static_cast<int>(m_duration * 1000));
}

void AlertToastModifier::refresh() {
    if (m_shown && m_stack)
        buildContent(m_alert());
}

void AlertToastModifier::buildContent(const AlertToast& toast) {
    if (!m_host)
        return;
    QWidget* window = m_host->window();
    m_mode = toast.displayMode;
    // The stack is made once per appearance; a refresh swaps just the view inside, leaving the
    // fade and the running animation alone.
    if (!m_stack) {
        m_stack = new QWidget(window);
        m_stack->setObjectName(QStringLiteral("toastStack"));
        m_stack->setAttribute(Qt::WA_TranslucentBackground);
        new QVBoxLayout(m_stack);
        m_opacity = new QGraphicsOpacityEffect(m_stack);
        m_stack->setGraphicsEffect(m_opacity);
        m_stack->installEventFilter(this);
    }
    auto* layout = static_cast<QVBoxLayout*>(m_stack->layout());
    if (m_view) {
        layout->removeWidget(m_view);
        delete m_view.data();
    }
    const bool banner = m_mode.kind == AlertToast::DisplayMode::Kind::banner;
    const bool hud = m_mode.kind == AlertToast::DisplayMode::Kind::hud;
    // The HUD carries the default padding above it; a banner keeps it beside and below.
    layout->setContentsMargins(banner ? defaultPadding : 0, hud ? defaultPadding : 0, banner ? defaultPadding : 0,
                               banner ? defaultPadding : 0);
    m_view = static_cast<AlertToastView*>(toast.makeView());
    m_viewObject = m_view.data();
    m_view->installEventFilter(this);
    // The action's button dismisses the toast once it has run its action.
    connect(m_view, &AlertToastView::actionTriggered, this, [this] {
        cancelDismissal();
        m_isPresenting.setValue(false);
    });
    layout->addWidget(m_view, 0, Qt::AlignCenter);
    m_stack->show();
    m_stack->raise();
    layoutStack();
}

QRect AlertToastModifier::placement(AlertToast::DisplayMode mode, const QRect& host, const QSize& size,
                                    double offsetY) {
    const int dy = static_cast<int>(std::lround(offsetY));
    switch (mode.kind) {
    case AlertToast::DisplayMode::Kind::alert: {
        QRect frame(QPoint(), size);
        frame.moveCenter(host.center());
        return frame.translated(0, dy);
    }
    case AlertToast::DisplayMode::Kind::hud: {
        // Its centre lies one toast height below the top of the window's content.
        QRect frame(QPoint(), size);
        // The host gives only the horizontal centre; the height counts from the window's top. A
        // stack 66 pixels high has its centre at y 66 and its top edge at 34.
        frame.moveCenter(QPoint(host.center().x(), size.height()));
        return frame.translated(0, dy);
    }
    case AlertToast::DisplayMode::Kind::banner:
        return QRect(host.center().x() - size.width() / 2, host.bottom() + 1 - size.height() + dy, size.width(),
                     size.height());
    }
    return {};
}

void AlertToastModifier::layoutStack() {
    if (!m_stack || !m_host)
        return;
    QSize size = m_stack->sizeHint();
    if (m_mode.kind != AlertToast::DisplayMode::Kind::banner)
        size = size.boundedTo(mainScreenSize());
    const QRect host(m_host->mapTo(m_host->window(), QPoint(0, 0)), m_host->size());
    QRect frame = placement(m_mode, host, size, m_offsetY);
    const double hidden = 1 - m_progress;
    double opacity = m_progress;
    switch (m_mode.kind) {
    case AlertToast::DisplayMode::Kind::alert: {
        // The alert grows from 80% of its size: 100 by 50 starts as 80 by 40. setSize() keeps the
        // top left corner, hence the move back to the centre.
        const double scale = 0.8 + 0.2 * m_progress;
        const QPoint centre = frame.center();
        frame.setSize((QSizeF(frame.size()) * scale).toSize());
        frame.moveCenter(centre);
        break;
    }
    case AlertToast::DisplayMode::Kind::hud:
        // At progress 0 the stack lies wholly above the window: with its top at 34 and a height of
        // 66 it moves up by 100, and at progress 0.75 by 25.
        frame.translate(0, -static_cast<int>((frame.bottom() + 1) * hidden));
        break;
    case AlertToast::DisplayMode::Kind::banner:
        if (m_mode.animation == AlertToast::BannerAnimation::slide) {
            // The banner enters from beyond the host's left edge and leaves past its right. For a
            // host 400 wide at x 0 and a 200 wide banner resting at x 99, x starts at -200 and
            // ends at 400.
            const int travel = m_removing ? host.right() + 1 - frame.left() : -(frame.right() + 1 - host.left());
            frame.translate(static_cast<int>(travel * hidden), 0);
        } else {
            opacity = 1;
            frame.translate(0, static_cast<int>((host.bottom() + 1 - frame.top()) * hidden));
        }
        break;
    }
    m_opacity->setOpacity(opacity);
    m_stack->setGeometry(frame);
}

void AlertToastModifier::animateTo(double progress) {
    m_animation->stop();
    // Starting from the current progress avoids a jump when an exit interrupts an entrance or the
    // reverse; the run takes the full duration whatever distance is left.
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(progress);
    m_animation->start();
}

void AlertToastModifier::finishRemoval() {
    m_removing = false;
    if (m_stack) {
        m_stack->hide();
        m_stack->deleteLater();
    }
    // The fields are cleared before the completion runs, so a completion that raises the flag
    // again gets a new stack, not the one awaiting deletion.
    m_stack = nullptr;
    m_view = nullptr;
    m_viewObject = nullptr;
    m_opacity = nullptr;
    if (m_completion)
        m_completion();
    emit removed();
}

void AlertToastModifier::cancelDismissal() {
    if (!m_workItem)
        return;
    m_workItem->stop();
    m_workItem->deleteLater();
    m_workItem = nullptr;
}

void AlertToastModifier::tap() {
    if (m_onTap)
        m_onTap();
    // The tap action has run by now, on a loading toast as well; this test concerns dismissal
    // alone.
    if (!m_shownTapToDismiss)
        return;
    cancelDismissal();
    m_isPresenting.setValue(false);
}

bool AlertToastModifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            layoutStack();
    } else if (watched == m_stack || watched == m_viewObject) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Taking the press keeps it from the widgets behind the toast, and a release counts as
            // a tap only after a press seen here.
            m_pressed = true;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
            m_pressed = false;
            tap();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

AlertToastModifier* toastOverlay(QWidget* host, ValueBinding<bool> isPresenting, double duration, bool tapToDismiss,
                                 double offsetY, std::function<AlertToast()> alert, std::function<void()> onTap,
                                 std::function<void()> completion) {
    return new AlertToastModifier(host, std::move(isPresenting), duration, tapToDismiss, offsetY, std::move(alert),
                                  std::move(onTap), std::move(completion));
}
