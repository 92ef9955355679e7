// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/StylePickers.h"

#include <QPainter>
#include <QPixmap>

// Provides a combo box that works with stored texts instead of indexes, and a button that shows
// and picks a colour. Both keep their own current value and draw themselves from it. Setting a
// value from code redraws without the widget's own signal, while a user's choice redraws first and
// then emits, so a listener already reads the new value.
ValuePicker::ValuePicker(QList<Item> items, QWidget* parent) : QComboBox(parent), m_items(std::move(items)) {
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    rebuild();
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString value = itemData(index).toString();
        if (value == m_current)
            return;
        m_current = value;
        rebuild();
        emit valueChosen(value);
    });
}

QList<ValuePicker::Item> ValuePicker::numbers(std::initializer_list<int> values) {
    QList<Item> items;
    for (int value : values)
        items.append({QString::number(value), QString::number(value)});
    return items;
}

// The current value survives a change of items, even when the new list lacks it.
void ValuePicker::setItems(QList<Item> items) {
    m_items = std::move(items);
    rebuild();
}

void ValuePicker::setCurrentValue(const QString& value) {
    m_current = value;
    rebuild();
}

void ValuePicker::rebuild() {
    // Clearing and refilling would otherwise send index changes to listeners for values nobody
    // chose.
    const QSignalBlocker blocker(this);
    clear();
    bool known = false;
    for (const Item& item : m_items) {
        addItem(item.label, item.value);
        known = known || item.value == m_current;
    }
    // With items 1, 2 and 3 and a current value of 7, a fourth item "7" is added. It disappears at
    // the next rebuild after a listed value is chosen.
    if (!known)
        addItem(m_current, m_current);
    setCurrentIndex(findData(m_current));
}

ColourWell::ColourWell(Chooser chooser, QWidget* parent) : QToolButton(parent), m_chooser(std::move(chooser)) {
    setObjectName(QStringLiteral("colourWell"));
    setIconSize(QSize(28, 14));
    connect(this, &QToolButton::clicked, this, [this] {
        if (!m_chooser)
            return;
        // A cancelled chooser returns no colour, so the well stays as it is and nothing is
        // emitted.
        if (auto picked = m_chooser(m_colour))
            choose(*picked);
    });
    setColour(Qt::white);
}

void ColourWell::setColour(const QColor& colour) {
    m_colour = colour;
    QPixmap swatch(28, 14);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    // A checker under the colour shows its opacity.
    for (int x = 0; x < 28; x += 7)
        for (int y = 0; y < 14; y += 7)
            painter.fillRect(x, y, 7, 7, ((x + y) / 7) % 2 ? QColor(200, 200, 200) : QColor(255, 255, 255));
    painter.fillRect(swatch.rect(), colour);
    painter.setPen(QColor(0, 0, 0, 80));
    // A one-pixel outline reaches one pixel past the rectangle's size, so it is shrunk to keep the
    // right and bottom edges inside the swatch.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
    // HexArgb puts the opacity first: opaque white reads #FFFFFFFF.
    setToolTip(colour.name(QColor::HexArgb).toUpper());
}

void ColourWell::choose(const QColor& colour) {
    setColour(colour);
    emit colourChosen(colour);
}
