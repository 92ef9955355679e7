// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/ContentView.h"

#include "shared/ui/AlertToastModifier.h"
#include "shell/ShellState.h"

#include <QVBoxLayout>

// Fills the window with one project area and lays a toast over it. Whether the toast shows is kept
// in the shell state: the binding reads it there, follows its changed signal and turns a write of
// false into a dismissal. A write of true is ignored, so a toast can only be raised through the
// state.
ContentView::ContentView(ShellState& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);

    ValueBinding<bool> presenting([this] { return m_shell.isToastShown(); },
                                  [this](const bool& shown) {
                                      if (!shown)
                                          m_shell.dismissToast();
                                  },
                                  [this](QObject* context, std::function<void()> callback) {
                                      QObject::connect(&m_shell, &ShellState::changed, context, std::move(callback));
                                  });
    toastOverlay(this, presenting, 3.0, true, 0, [this] {
        return AlertToast(AlertToast::DisplayMode::alert(), AlertToast::AlertType::regular(), m_shell.toastText());
    });
}

void ContentView::setProjectArea(QWidget* area) {
    // Deleting the old area also takes it out of the layout; a null area leaves just the toast.
    delete m_area;
    m_area = area;
    if (!area)
        return;
    area->setParent(this);
    m_layout->addWidget(area);
    area->lower(); // under the toast
}
