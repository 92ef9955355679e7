// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QComboBox>
#include <QToolButton>

#include <functional>
#include <optional>

// A pop-up of fixed items (label and stored text). A current value that is
// none of them is shown as one more item with its own text, so a value set
// elsewhere shows as it is and stays untouched until the user picks another.
class ValuePicker : public QComboBox {
    Q_OBJECT
public:
    struct Item {
        QString label;
        QString value;
    };
    explicit ValuePicker(QList<Item> items, QWidget* parent = nullptr);
    static QList<Item> numbers(std::initializer_list<int> values);

    void setItems(QList<Item> items);
    void setCurrentValue(const QString& value);
    QString currentValue() const { return m_current; }

signals:
    void valueChosen(const QString& value);

private:
    void rebuild();

    QList<Item> m_items;
    QString m_current;
};

// A colour well with opacity: a swatch that opens the colour chooser.
class ColourWell : public QToolButton {
    Q_OBJECT
public:
    using Chooser = std::function<std::optional<QColor>(const QColor& initial)>;
    ColourWell(Chooser chooser, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    // Shows the colour; no signal.
    void setColour(const QColor& colour);
    // As a choice of the user would.
    void choose(const QColor& colour);

signals:
    void colourChosen(const QColor& colour);

private:
    Chooser m_chooser;
    QColor m_colour;
};
