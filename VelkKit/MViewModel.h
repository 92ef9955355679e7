#pragma once

#include <QObject>

// Tells the whole application whether a text input of the kit has the
// keyboard focus. One instance per process, reached through shared().
class MViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool isTextFieldFocused READ isTextFieldFocused WRITE setTextFieldFocused NOTIFY isTextFieldFocusedChanged)
public:
    MViewModel() = default;

    // Made on first use, safely when threads arrive together, and kept until
    // the process ends. It lives on the main thread whichever thread made it.
    static MViewModel& shared();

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
