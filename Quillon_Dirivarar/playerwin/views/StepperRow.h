// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The minus, value and plus row the size, scale and spacing controls share:
// "minus.circle" and "plus.circle" in the tertiary colour around the value in
// a 12-point monospaced font. A dimmed button (opacity 0.3) still takes
// presses: the control's own rule decides whether a step changes anything.
class StepperRow : public QWidget {
    Q_OBJECT
public:
    explicit StepperRow(QWidget* parent = nullptr);

    QToolButton* minusButton() const { return m_minus; }
    QToolButton* plusButton() const { return m_plus; }
    QLabel* valueLabel() const { return m_value; }
    void setValueText(const QString& text);
    void setDimmed(QToolButton* button, bool dimmed);
    // The row's last item, after the plus button.
    void addTrailing(QWidget* widget);

protected:
    // Each button is read with the row of the form it steps ("Font scale:
    // Increase"): the size, scale and spacing rows read apart.
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* m_minus;
    QLabel* m_value;
    QToolButton* m_plus;
};

// The small "info.circle" icon that shows a text in a popup when clicked.
QWidget* makeInfoTip(const QString& text, int width, QWidget* parent);
