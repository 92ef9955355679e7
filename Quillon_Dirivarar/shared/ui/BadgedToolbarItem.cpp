// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/BadgedToolbarItem.h"

#include "shared/ui/UiColors.h"

#include <QAbstractButton>
#include <QPainter>
#include <QToolButton>

namespace {

// The dot itself: a red circle 8 points across.
class BadgeDot : public QWidget {
public:
    explicit BadgeDot(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(8, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(UiColors::systemRed());
        painter.drawEllipse(QRectF(rect()));
    }
};

} // namespace

BadgedToolbarItem::BadgedToolbarItem(const QString& itemIdentifier, QObject* parent)
    : QWidgetAction(parent), m_identifier(itemIdentifier) {}

QWidget* BadgedToolbarItem::createWidget(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(this);
    button->setAutoRaise(true);
    m_view = button;
    return button;
}

void BadgedToolbarItem::validate() {
    setEnabled(isEnabled());
    updateBadge();
}

void BadgedToolbarItem::updateBadge() {
    if (!m_showBadge) {
        delete m_badgeView.data();
        m_badgeView = nullptr;
        return;
    }
    if (!m_badgeView)
        addBadge();
}

void BadgedToolbarItem::addBadge() {
    auto* button = qobject_cast<QAbstractButton*>(m_view.data());
    if (!button)
        return;
    auto* dot = new BadgeDot(button);
    // Half of it lies beyond the button's right edge; Qt clips that half.
    dot->move(button->width() - 4, 0);
    dot->show();
    m_badgeView = dot;
}
