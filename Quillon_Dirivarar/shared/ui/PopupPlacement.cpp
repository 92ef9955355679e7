// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/PopupPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Watches one popup and moves it back inside its screen's available area
// after every resize (content that grows: rows added, a longer text).
class ScreenKeeper final : public QObject {
public:
    explicit ScreenKeeper(QWidget* popup) : QObject(popup), m_popup(popup) { popup->installEventFilter(this); }

    // The frame (what the window system draws around it, if anything) is
    // kept inside; move() places the frame's corner.
    void clamp() {
        const QRect frame = m_popup->frameGeometry();
        const QRect area = PopupPlacement::availableAreaAt(frame.center(), m_popup);
        if (area.isEmpty())
            return;
        const QRect fitted = PopupPlacement::inside(frame, area);
        if (fitted == frame)
            return;
        if (fitted.size() != frame.size())
            m_popup->resize(m_popup->size() - (frame.size() - fitted.size()));
        m_popup->move(fitted.topLeft());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_popup && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            clamp();
        // Once shown, the window system may add a frame (and move the content
        // by it): placed again when the window is there.
        if (watched == m_popup && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, &ScreenKeeper::clamp, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_popup;
};

} // namespace

namespace PopupPlacement {

QRect inside(const QRect& wanted, const QRect& area) {
    if (area.isEmpty())
        return wanted;
    const int width = std::min(wanted.width(), area.width());
    const int height = std::min(wanted.height(), area.height());
    const int x = std::clamp(wanted.x(), area.left(), area.left() + area.width() - width);
    const int y = std::clamp(wanted.y(), area.top(), area.top() + area.height() - height);
    return QRect(x, y, width, height);
}

QRect availableAreaAt(const QPoint& point, const QWidget* popup) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen && popup)
        screen = popup->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void place(QWidget* popup, const QPoint& at) {
    if (!popup)
        return;
    ScreenKeeper* keeper = nullptr;
    for (QObject* child : popup->children())
        if ((keeper = dynamic_cast<ScreenKeeper*>(child)))
            break;
    if (!keeper)
        keeper = new ScreenKeeper(popup);
    popup->move(at);
    keeper->clamp();
}

} // namespace PopupPlacement
