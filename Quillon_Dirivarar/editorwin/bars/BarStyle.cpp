// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/BarStyle.h"

#include "platform/settings/SettingsStore.h"
#include "shared/MIcons.h"
#include "velkkit/KitSettingsKeys.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

namespace BarStyle {

bool lightScheme() {
    return SettingsStore::read(SettingsKey::color_scheme_light);
}

QColor schemeColor(const QString& light, const QString& dark) {
    return QColor(lightScheme() ? light : dark);
}

QColor secondary() {
    QColor c = QApplication::palette().color(QPalette::WindowText);
    c.setAlphaF(0.6f);
    return c;
}

QColor tertiary() {
    QColor c = QApplication::palette().color(QPalette::WindowText);
    c.setAlphaF(0.35f);
    return c;
}

QIcon tintedIcon(const QString& symbol, const QColor& color, int height) {
    // One icon for each look: the bars reload on every tick of their editor
    // (a live session's rows, its clock), and each new icon made of a picture
    // is scaled again at its next paint and kept in the pixmap cache under a
    // key of its own. Never freed, so no picture outlives the application.
    static auto* made = new QHash<QString, QIcon>();
    const QString key = symbol + u' ' + color.name(QColor::HexArgb) + u' ' + QString::number(height);
    if (const auto found = made->constFind(key); found != made->cend())
        return *found;
    const QPixmap pixmap = MIcons::symbolPixmap(symbol, height * 2, color);
    const QIcon icon = pixmap.isNull() ? MIcons::symbolIcon(symbol) : QIcon(pixmap);
    // A few dozen looks in practice; a theme switched back and forth many times starts again.
    if (made->size() >= 1024)
        made->clear();
    made->insert(key, icon);
    return icon;
}

QToolButton* iconButton(const QString& symbol, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(tintedIcon(symbol, secondary()));
    button->setIconSize(QSize(14, 12));
    button->setMinimumSize(24, 20);
    button->setToolTip(tooltip);
    button->setObjectName(symbol);
    return button;
}

QLabel* caption(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

QHBoxLayout* roundedBar(QWidget* bar) {
    auto* outer = new QHBoxLayout(bar);
    outer->setContentsMargins(12, 0, 12, 8);
    auto* box = new QFrame(bar);
    box->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(box);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 10, 10, 10);
    return row;
}

void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Later: the widget may be the button whose click rebuilds the layout.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace BarStyle
