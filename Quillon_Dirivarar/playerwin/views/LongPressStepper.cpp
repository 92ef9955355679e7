// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/LongPressStepper.h"

#include <QGuiApplication>
#include <QPointer>

// Turns a held minus or plus button into steps and hands the result over in batches. press() steps
// through stepBy(), where each accepted change restarts m_debounce, then arms longPress, which in
// turn starts repeat. Held for 650 ms with each step accepted, a button steps at 0, 400, 500 and
// 600 ms; the hand-over comes at about 150 ms, then is pushed back by the later steps until
// stopAll() makes it at the release. Both routes end in queueApply(), so m_apply runs outside the
// caller's stack.
LongPressStepper::LongPressStepper(std::function<bool(int)> step, std::function<void()> apply, QObject* parent)
    : QObject(parent), m_step(std::move(step)), m_apply(std::move(apply)) {
    // The timers are the stepper's named children ("longPress+1", "repeat-1",
    // "debounce"): its rules, readable from outside.
    for (int direction : {-1, 1}) {
        Button& b = button(direction);
        const QString sign = direction < 0 ? QStringLiteral("-1") : QStringLiteral("+1");
        b.longPress.setParent(this);
        b.longPress.setObjectName(QStringLiteral("longPress") + sign);
        b.repeat.setParent(this);
        b.repeat.setObjectName(QStringLiteral("repeat") + sign);
        b.longPress.setSingleShot(true);
        b.longPress.setInterval(kLongPressMs);
        b.repeat.setInterval(kRepeatMs);
        connect(&b.longPress, &QTimer::timeout, this, [this, direction] { button(direction).repeat.start(); });
        connect(&b.repeat, &QTimer::timeout, this, [this, direction] { stepBy(direction); });
    }
    m_debounce.setParent(this);
    m_debounce.setObjectName(QStringLiteral("debounce"));
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &LongPressStepper::queueApply);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // The offscreen and X11 platforms report "inactive" only when
            // another window took the focus; "active" and the tests' missing
            // state both leave the steps on.
            setAppActive(state != Qt::ApplicationInactive && state != Qt::ApplicationHidden &&
                         state != Qt::ApplicationSuspended);
        });
}

void LongPressStepper::press(int direction) {
    Button& b = button(direction);
    // A pending longPress or a running repeat means the button is already held; stepping here
    // would count one press twice.
    if (b.repeat.isActive() || b.longPress.isActive())
        return;
    stepBy(direction);
    b.longPress.start();
}

void LongPressStepper::stepBy(int direction) {
    // A refused step neither restarts the debounce nor marks a hand-over, but it leaves a running
    // repeat going.
    if (!m_appActive || !m_step(direction))
        return;
    m_applyRecorded = true;
    m_debounce.start();
}

void LongPressStepper::queueApply() {
    QPointer<LongPressStepper> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self && self->m_apply)
                self->m_apply();
        },
        Qt::QueuedConnection);
}

void LongPressStepper::stopAll() {
    for (int direction : {-1, 1}) {
        button(direction).repeat.stop();
        button(direction).longPress.stop();
    }
    // The flag outlives the debounce's own firing: a release at 200 ms hands over again although
    // the timer ran at 150 ms. A second call with no accepted step between does nothing.
    if (!m_applyRecorded)
        return;
    m_debounce.stop();
    m_applyRecorded = false;
    queueApply();
}

void LongPressStepper::setAppActive(bool active) {
    m_appActive = active;
    if (!active)
        stopAll();
}

bool LongPressStepper::isRepeating(int direction) const {
    return button(direction).repeat.isActive();
}
