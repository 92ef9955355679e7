// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Tells the whole application whether a text input of the kit has the
// keyboard focus. The launch makes the process's one on the main thread and
// lends it to the text inputs.
class MViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool isTextFieldFocused READ isTextFieldFocused WRITE setTextFieldFocused NOTIFY isTextFieldFocusedChanged)
public:
    MViewModel() = default;

    bool isTextFieldFocused() const { return m_isTextFieldFocused; }
    // Every write announces itself (objectWillChange), then sends the new value
    // (isTextFieldFocusedChanged), and only then stores it, also when the value
    // does not change.
    void setTextFieldFocused(bool focused);

signals:
    void objectWillChange();
    void isTextFieldFocusedChanged(bool focused);

private:
    bool m_isTextFieldFocused = false;
};

class QWidget;

// Mirrors the input's keyboard focus into the model: true when it gains the
// focus, false when it loses it, or is hidden or goes away while it has it. Nothing is written
// when the input is first shown, and watching does not give it the focus.
// Windows that handle keys themselves let keys through while the flag is on.
void focusMonitorX(QWidget* input, MViewModel& model);
