// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/TipPopover.h"

#include "velkkit/MText.h"
#include "velkkit/MacOSKit_Pasteboard.h"
#include "velkkit/SysContainerViews.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

// The layout makes the content a child of the popover, and closing deletes both, so each opening
// needs newly built content.
TipPopover::TipPopover(QWidget* anchor, QWidget* content) : QFrame(anchor, Qt::Popup), m_anchor(anchor) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

void TipPopover::mousePressEvent(QMouseEvent* event) {
    // A click on the anchor closes the popover and must not reach the anchor
    // again, or it would open it at once; other clicks outside go on to their
    // target after the popover closed.
    if (m_anchor && !rect().contains(event->position().toPoint())) {
        const QRect anchorArea(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
        // Set before the base handler runs, because that handler closes a popup pressed outside
        // its area. The value is written either way, so a click elsewhere clears it.
        setAttribute(Qt::WA_NoMouseReplay, anchorArea.contains(event->globalPosition().toPoint()));
    }
    QFrame::mousePressEvent(event);
}

// Default buttons answer Return by themselves only inside a QDialog, so the popover looks for one
// here. The first enabled default button is clicked and the key goes no further. Other keys reach
// the base class, where Escape closes a popup.
void TipPopover::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QFrame::keyPressEvent(event);
}

// The anchor is the parent and so owns this object; the filter lasts as long as the anchor does.
TipsOnClickModifier::TipsOnClickModifier(QWidget* anchor, const QString& tips, ContentBuilder content,
                                         std::optional<Qt::Edge> edge)
    : QObject(anchor), m_anchor(anchor), m_content(std::move(content)), m_edge(edge) {
    anchor->setToolTip(tips);
    anchor->installEventFilter(this);
}

bool TipsOnClickModifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_anchor && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        toggle();
        // The press is consumed, so the anchor never sees it: a button used as anchor does not
        // emit clicked for it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TipsOnClickModifier::toggle() {
    if (isShown())
        close();
    else
        open();
}

void TipsOnClickModifier::open() {
    if (isShown())
        return;
    // The content may keep the close callback longer than this object lives; the guarded pointer
    // then turns the call into nothing.
    QPointer<TipsOnClickModifier> self(this);
    QWidget* content = m_content([self] {
        if (self)
            self->close();
    });
    m_popover = new TipPopover(m_anchor, content);
    // The order matters: place reads the popover's size, so the size is settled first, and the
    // move comes before show so that the popover appears in its final position.
    m_popover->adjustSize();
    place();
    m_popover->show();
}

void TipsOnClickModifier::close() {
    if (m_popover)
        m_popover->close();
}

// Centres the popover along the chosen edge, the bottom one by default, then shifts it to fit the
// screen's available area.
void TipsOnClickModifier::place() {
    const QRect anchor(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
    const QSize size = m_popover->size();
    QPoint at;
    switch (m_edge.value_or(Qt::BottomEdge)) {
    case Qt::TopEdge:
        at = QPoint(anchor.center().x() - size.width() / 2, anchor.top() - size.height());
        break;
    case Qt::LeftEdge:
        at = QPoint(anchor.left() - size.width(), anchor.center().y() - size.height() / 2);
        break;
    case Qt::RightEdge:
        // QRect's right() is the last column inside: an anchor at x 100, 50 wide, ends at 149, so
        // the popover starts at 150. The same holds for bottom() below.
        at = QPoint(anchor.right() + 1, anchor.center().y() - size.height() / 2);
        break;
    case Qt::BottomEdge:
        at = QPoint(anchor.center().x() - size.width() / 2, anchor.bottom() + 1);
        break;
    }
    if (const QScreen* screen = m_anchor->screen()) {
        const QRect area = screen->availableGeometry();
        // On an area from 0 to 1919 a popover 300 wide starts at 1620 at most. If it is wider than
        // the area, qMax keeps the upper bound from falling below the lower, and the left edge
        // wins.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - size.width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - size.height())));
    }
    m_popover->move(at);
}

TipsOnClickModifier* tooltipOnClick(QWidget* anchor, const QString& tips, TipsOnClickModifier::ContentBuilder content,
                                    std::optional<Qt::Edge> edge) {
    return new TipsOnClickModifier(anchor, tips, std::move(content), edge);
}

// Builds the content for a plain text and passes it to the general form above.
TipsOnClickModifier* tooltipOnClick(QWidget* anchor, const QString& text, int maxWidth, double lineSpacing,
                                    bool copyButton) {
    // Everything is captured by value, since the builder runs at each opening, long after this
    // call has returned. The close callback goes unused, so copying leaves the popover open.
    auto content = [text, maxWidth, lineSpacing, copyButton](std::function<void()>) -> QWidget* {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(10, 10, 10, 10);
        auto* label = new QLabel;
        // Plain text, so that tags in the text are shown as written.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        sysMultiLinesFixedWidth(label, maxWidth, lineSpacing);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setForegroundRole(QPalette::WindowText);
        column->addWidget(label);
        if (copyButton) {
            auto* copy = new QPushButton(MText::sysCopy());
            copy->setObjectName(QStringLiteral("tipCopyButton"));
            // This is what the popover's keyPressEvent looks for, so Return copies the text.
            copy->setDefault(true);
            copy->setAutoDefault(true);
            QObject::connect(copy, &QPushButton::clicked, copy, [text] { MacOSKit::copyText(text); });
            auto* row = new QHBoxLayout;
            row->addStretch();
            row->addWidget(copy);
            row->addStretch();
            column->addLayout(row);
        }
        return box;
    };
    return tooltipOnClick(anchor, MText::sysClickToViewDetails(), std::move(content));
}
