// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ViewOverlay.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>

namespace {
QString overlayObjectName(const QString& name) {
    // The prefix keeps a layer's name apart from the names of the target's other children.
    return QStringLiteral("overlay:") + name;
}
} // namespace

ViewOverlay::ViewOverlay(QWidget* target, Painter painter) : QWidget(target), m_painter(std::move(painter)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A child is placed in its parent's coordinates, so this is rect(), which starts at 0,0, and
    // not the target's geometry().
    setGeometry(target->rect());
    target->installEventFilter(this);
    raise();
    // A child made after its parent is on screen stays hidden until it is shown.
    show();
}

ViewOverlay* ViewOverlay::install(QWidget* target, const QString& name, Painter painter) {
    remove(target, name);
    auto* overlay = new ViewOverlay(target, std::move(painter));
    overlay->setObjectName(overlayObjectName(name));
    return overlay;
}

ViewOverlay* ViewOverlay::find(const QWidget* target, const QString& name) {
    return target->findChild<ViewOverlay*>(overlayObjectName(name), Qt::FindDirectChildrenOnly);
}

void ViewOverlay::remove(QWidget* target, const QString& name) {
    if (ViewOverlay* old = find(target, name)) {
        // deleteLater() only takes effect back in the event loop. Unparenting hides the old layer
        // at once and keeps find() from returning it beside a new layer of the same name.
        old->setParent(nullptr);
        old->deleteLater();
    }
}

void ViewOverlay::paintEvent(QPaintEvent*) {
    if (!m_painter)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_painter(painter, QRectF(rect()));
}

bool ViewOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(parentWidget()->rect());
            break;
        case QEvent::ChildAdded:
            // Children added later would otherwise cover the decoration.
            if (static_cast<QChildEvent*>(event)->child() != this)
                QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
            break;
        case QEvent::PaletteChange:
            // A painter that picks its colours as it draws gets to use the new ones.
            update();
            break;
        default:
            break;
        }
    }
    // The base class returns false, so the target still handles each of these events itself.
    return QWidget::eventFilter(watched, event);
}
