#include "velkkit/MViewModel.h"

#include <QCoreApplication>
#include <QThread>

MViewModel& MViewModel::shared() {
    static MViewModel* instance = [] {
        auto* model = new MViewModel;
        if (QCoreApplication* app = QCoreApplication::instance(); app && model->thread() != app->thread())
            model->moveToThread(app->thread());
        return model;
    }();
    return *instance;
}

void MViewModel::setTextFieldFocused(bool focused) {
    emit objectWillChange();
    emit isTextFieldFocusedChanged(focused);
    m_isTextFieldFocused = focused;
}
