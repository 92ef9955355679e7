// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/StepperRow.h"

#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/Colours.h"
#include "velkkit/MText.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds a row of a minus button, a value and a plus button, and a separate info icon that opens a
// text popup. The buttons come without click handling, so the owner connects them and sends the
// new text and dimming back through the setters. Each button gets its opacity effect at creation,
// and dimming later works by finding that effect on the button. When the row is shown, it looks up
// its form label and turns it into the buttons' accessible names.
QToolButton* symbolButton(const QString& symbol, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(MIcons::symbolPixmap(symbol, 16, Color::tertiaryLabel())));
    button->setIconSize(QSize(16, 16));
    button->setGraphicsEffect(new QGraphicsOpacityEffect(button));
    return button;
}

} // namespace

// The closing stretch keeps the three widgets together at the left, and addTrailing() counts on it
// being the layout's last item.
StepperRow::StepperRow(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_minus = symbolButton(QStringLiteral("minus.circle"), QStringLiteral("minus"), this);
    m_minus->setToolTip(Texts::textDecrease());
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("value"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(12);
    m_value->setFont(mono);
    m_plus = symbolButton(QStringLiteral("plus.circle"), QStringLiteral("plus"), this);
    m_plus->setToolTip(Texts::textIncrease());
    row->addWidget(m_minus);
    row->addWidget(m_value);
    row->addWidget(m_plus);
    row->addStretch(1);
}

// The lookup waits for the show event because the row has usually not been put in a form when it
// is constructed. It runs again on each show, so a label changed in between is picked up then.
void StepperRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The control this row is part of, as a field of its form, a few levels up at most.
    QWidget* field = this;
    // Tries the row itself, then its parent, then its grandparent, since the form's field may be a
    // widget that wraps this row. The climb ends early at a window.
    for (int level = 0; level < 3 && field && !field->isWindow(); ++level, field = field->parentWidget()) {
        QWidget* holder = field->parentWidget();
        if (!holder)
            return;
        // findChildren() searches the whole subtree, so forms that do not hold this field turn up
        // too. labelForField() gives null for those and the loop moves on.
        for (QFormLayout* form : holder->findChildren<QFormLayout*>()) {
            auto* label = qobject_cast<QLabel*>(form->labelForField(field));
            if (!label)
                continue;
            // Label text may carry markup, a mnemonic ampersand and a trailing colon, ASCII or
            // full-width. All are removed, so "Font &scale:" becomes "Font scale" and the plus
            // button's name starts with "Font scale: ".
            QString row = QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified();
            row.remove(u'&');
            while (row.endsWith(u':') || row.endsWith(QChar(0xff1a)))
                row.chop(1);
            // A label with no words left ends the search and leaves the accessible names as they
            // were.
            if (row.isEmpty())
                return;
            m_minus->setAccessibleName(row + QStringLiteral(": ") + Texts::textDecrease());
            m_plus->setAccessibleName(row + QStringLiteral(": ") + Texts::textIncrease());
            return;
        }
    }
}

void StepperRow::setValueText(const QString& text) {
    m_value->setText(text);
}

void StepperRow::setDimmed(QToolButton* button, bool dimmed) {
    // Full strength has to be set explicitly, because a new QGraphicsOpacityEffect starts at 0.7.
    // A button without such an effect is left alone.
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect()))
        effect->setOpacity(dimmed ? 0.3 : 1.0);
}

void StepperRow::addTrailing(QWidget* widget) {
    auto* row = static_cast<QHBoxLayout*>(layout());
    // Inserts just before the stretch. With the initial four items the index is 3, right after the
    // plus button; a second widget goes to index 4, after the first.
    row->insertWidget(row->count() - 1, widget);
}

QWidget* makeInfoTip(const QString& text, int width, QWidget* parent) {
    auto* icon = new QToolButton(parent);
    icon->setObjectName(QStringLiteral("infoTip"));
    icon->setAutoRaise(true);
    icon->setIcon(QIcon(MIcons::symbolPixmap(QStringLiteral("info.circle"), 12, QColor(Qt::gray))));
    icon->setIconSize(QSize(12, 12));
    icon->setToolTip(MText::sysClickToViewDetails());
    // Heard with the words it shows, it reads apart from the other tips.
    icon->setAccessibleDescription(text);
    QObject::connect(icon, &QToolButton::clicked, icon, [icon, text, width] {
        // Each click builds a new popup, which deletes itself on closing. As a child of the icon
        // it also goes away if the icon is destroyed first.
        auto* popup = new QFrame(icon, Qt::Popup);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        auto* column = new QVBoxLayout(popup);
        column->setContentsMargins(10, 10, 10, 10);
        auto* label = new QLabel(text, popup);
        label->setObjectName(QStringLiteral("tipText"));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFixedWidth(width);
        column->addWidget(label);
        // A popup is a window of its own, so it is placed in global coordinates, with its top left
        // corner at the icon's bottom left.
        popup->move(icon->mapToGlobal(QPoint(0, icon->height())));
        popup->show();
    });
    return icon;
}
