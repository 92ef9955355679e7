// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The press, repeat and debounce of a minus/plus control: a press steps once
// at once; a hold longer than 0.3 s steps again every 0.1 s; each change that
// a step makes schedules the hand-over (`apply`) 0.15 s later, cancelling the
// one pending; the release (or the application leaving the foreground) stops
// the repeat and, when a hand-over was scheduled since the last release,
// makes it now. The hand-over and the steps run on the main thread; the
// hand-over is queued one turn of the event loop later.
class LongPressStepper : public QObject {
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 300;
    static constexpr int kRepeatMs = 100;
    static constexpr int kDebounceMs = 150;

    // `step` takes -1 or +1 and answers whether it changed the value.
    LongPressStepper(std::function<bool(int direction)> step, std::function<void()> apply, QObject* parent = nullptr);

    // The pointer went down on a button; a press already under way on that
    // button is left alone (moves while held add no steps).
    void press(int direction);
    // The pointer went up, the application was left or the control went away.
    void stopAll();
    void setAppActive(bool active);
    bool isAppActive() const { return m_appActive; }
    bool isRepeating(int direction) const;

private:
    struct Button {
        QTimer longPress;
        QTimer repeat;
    };
    Button& button(int direction) { return direction < 0 ? m_minus : m_plus; }
    const Button& button(int direction) const { return direction < 0 ? m_minus : m_plus; }
    void stepBy(int direction);
    void queueApply();

    std::function<bool(int)> m_step;
    std::function<void()> m_apply;
    Button m_minus;
    Button m_plus;
    QTimer m_debounce;
    bool m_applyRecorded = false;
    bool m_appActive = true;
};
