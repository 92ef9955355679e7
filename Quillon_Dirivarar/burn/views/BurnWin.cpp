// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/BurnWin.h"

#include "burn/views/BurnActionBar.h"
#include "editor/TaskEditorViewModel.h"
#include "shared/WindowFrameAutosave.h"
#include "texts/Texts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Deleted on the main thread once the last holder (window or running export) lets go.
std::shared_ptr<BurnViewModel> newViewModel() {
    // deleteLater() leaves the destruction to the event loop of the model's own thread, whichever
    // thread drops the last reference. std::make_shared takes no deleter, hence the explicit new.
    return std::shared_ptr<BurnViewModel>(new BurnViewModel, [](BurnViewModel* vm) { vm->deleteLater(); });
}

} // namespace

BurnWin::BurnWin(TaskEditorViewModel& editor, bool fromContextMenu, BurnJobs::Environment env, BurnViewHooks hooks,
                 QWidget* parent)
    : QWidget(parent, Qt::Window), m_viewModel(newViewModel()), m_projectId(editor.project().projectId) {
    // Filled before the form is built on it, so BurnView starts from the editor's data.
    m_viewModel->fillFromEditor(editor, fromContextMenu);

    // Closing destroys the window and its child form, but only this window's share of the job
    // model.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::textVideoExport());
    resize(500, 550);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_form = new BurnView(m_viewModel, editor, false, std::move(env), std::move(hooks), this);
    layout->addWidget(m_form);

    // Centred first; a frame remembered under the name wins.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Built from the title, so setWindowTitle() has to come first; closeEvent() saves under the
    // same string.
    m_frameName = windowTitle() + QStringLiteral(" Window 69");
    WindowFrameAutosave::restore(this, m_frameName);
}

BurnWin::~BurnWin() = default;

BurnActionBar* BurnWin::actionBar() const {
    return m_form->actionBar();
}

BurnWin* BurnWin::open(TaskEditorViewModel& editor, bool fromContextMenu, const BurnJobs::Environment& env,
                       const BurnViewHooks& hooks) {
    // Without a parent, the window is freed by its own close; the returned pointer must not be
    // used after that.
    auto* window = new BurnWin(editor, fromContextMenu, env, hooks);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void BurnWin::closeEvent(QCloseEvent* event) {
    // Saved while the window still exists, since accepting the close leads to its deletion.
    WindowFrameAutosave::save(this, m_frameName);
    QWidget::closeEvent(event);
}
