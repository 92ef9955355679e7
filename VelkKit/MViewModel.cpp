// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MViewModel.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

void MViewModel::setTextFieldFocused(bool focused) {
    emit objectWillChange();
    emit isTextFieldFocusedChanged(focused);
    m_isTextFieldFocused = focused;
}

namespace {

class FocusMonitor : public QObject {
public:
    FocusMonitor(QWidget* input, MViewModel& model) : QObject(input), m_model(&model), m_hasFocus(input->hasFocus()) {
        input->installEventFilter(this);
    }
    ~FocusMonitor() override {
        // The input is going away; a focus it held goes with it.
        if (m_hasFocus && m_model)
            m_model->setTextFieldFocused(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
            write(true);
            break;
        case QEvent::FocusOut:
            write(false);
            break;
        case QEvent::Hide:
            // An input leaving the screen with the focus takes the focus along;
            // one that had none leaves the flag to the input that has it.
            if (m_hasFocus && !static_cast<QWidget*>(watched)->isVisible())
                write(false);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void write(bool focused) {
        m_hasFocus = focused;
        if (m_model)
            m_model->setTextFieldFocused(focused);
    }

    QPointer<MViewModel> m_model;
    bool m_hasFocus;
};

} // namespace

void focusMonitorX(QWidget* input, MViewModel& model) {
    new FocusMonitor(input, model);
}
