// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

// Tells where a view stands on the screen: an invisible child that covers
// its parent (the tiny-window button) and reports the parent's rectangle in
// global coordinates when it is shown, moved or resized, or its window
// moved, and only when the rectangle changed. The window's moves count since
// an X11 window manager places a window after it is shown, which would leave
// the first rectangle off by the frame. Under Wayland a client cannot know
// where its windows are, so it reports nothing there. Main thread.
class ScreenSpaceCaptureView : public QWidget {
    Q_OBJECT
public:
    using OnUpdate = std::function<void(const QRect& screenRect)>;
    ScreenSpaceCaptureView(OnUpdate onUpdate, QWidget* parent);

    // The next change reaches this function.
    void setOnUpdate(OnUpdate onUpdate) { m_onUpdate = std::move(onUpdate); }
    QRect lastReportedFrame() const { return m_lastReportedFrame; }
    // False under Wayland.
    static bool canReport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void report();

    OnUpdate m_onUpdate;
    QPointer<QWidget> m_window;
    QMetaObject::Connection m_windowMoved;
    QMetaObject::Connection m_windowMovedY;
    // Null at first: the first real rectangle always counts as a change.
    QRect m_lastReportedFrame;
};
