// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/AlertToast.h"
#include "shared/ui/ValueBinding.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// Shows a toast over a host widget while the host's presenting flag is true:
// animates it in and out, lowers the flag itself after the duration or on a
// tap, and runs the tap and completion actions. The toast is laid in the
// host's window, so a HUD can sit at the top of the window wherever the host is.
// Each raise of the flag from false is a new toast with its own dismissal time;
// a loading toast has none and ignores taps, and only it.
class AlertToastModifier : public QObject {
    Q_OBJECT
public:
    AlertToastModifier(QWidget* host, ValueBinding<bool> isPresenting, double duration, bool tapToDismiss,
                       double offsetY, std::function<AlertToast()> alert, std::function<void()> onTap = {},
                       std::function<void()> completion = {});
    ~AlertToastModifier() override;

    double duration() const { return m_duration; }
    bool tapToDismiss() const { return m_tapToDismiss; }
    bool hasPendingDismissal() const { return m_workItem != nullptr; }
    // Milliseconds until the pending dismissal runs; -1 when none is pending.
    int pendingDismissalMs() const { return m_workItem ? m_workItem->remainingTime() : -1; }
    // The toast on screen (also while it animates out); null when none.
    AlertToastView* toastView() const { return m_view; }
    QWidget* toastStack() const { return m_stack; }

    // Builds the toast again from the host's current values (for example a
    // new title); the dismissal time stays the one set when it appeared.
    void refresh();
    // A single tap on the toast.
    void tap();

    // The frame of the toast's stack in the host window for a toast of the
    // given size: the rules of each display mode, before any transition.
    static QRect placement(AlertToast::DisplayMode mode, const QRect& hostInWindow, const QSize& stackSize,
                           double offsetY);

signals:
    void appeared();
    void removed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void presentingChanged();
    void show();
    void hide();
    void appearAction(const AlertToast& toast);
    void buildContent(const AlertToast& toast);
    void layoutStack();
    void animateTo(double progress);
    void finishRemoval();
    void cancelDismissal();

    QPointer<QWidget> m_host;
    ValueBinding<bool> m_isPresenting;
    double m_duration;
    bool m_tapToDismiss;
    double m_offsetY;
    std::function<AlertToast()> m_alert;
    std::function<void()> m_onTap;
    std::function<void()> m_completion;

    bool m_shown = false;
    // Whether a tap dismisses the toast on screen: never for a loading toast.
    bool m_shownTapToDismiss = false;
    QTimer* m_workItem = nullptr;
    QPointer<QWidget> m_stack;
    QPointer<AlertToastView> m_view;
    // The view as the event filter sees it: compared as it is, also while
    // the view is being destroyed (no cast to the view's own type then).
    const QObject* m_viewObject = nullptr;
    AlertToast::DisplayMode m_mode;
    QGraphicsOpacityEffect* m_opacity = nullptr;
    QVariantAnimation* m_animation;
    double m_progress = 0;
    bool m_removing = false;
    bool m_pressed = false;
};

// Attaches a toast to a host; the modifier lives as long as the host.
AlertToastModifier* toastOverlay(QWidget* host, ValueBinding<bool> isPresenting, double duration, bool tapToDismiss,
                                 double offsetY, std::function<AlertToast()> alert, std::function<void()> onTap = {},
                                 std::function<void()> completion = {});
