// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

#include <functional>

// Tells where a view stands on the screen: an invisible child that covers
// its parent (the tiny-window button) and reports the parent's rectangle in
// global coordinates when it is shown, moved or resized, and only when the
// rectangle changed. Moving the whole window alone reports nothing. Under
// Wayland a client cannot know where its windows are, so it reports nothing
// there. Main thread.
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
    // Null at first: the first real rectangle always counts as a change.
    QRect m_lastReportedFrame;
};
