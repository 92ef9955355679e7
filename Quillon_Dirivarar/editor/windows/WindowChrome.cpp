// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/windows/WindowChrome.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/StoreFailure.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/SharedViewModifiers.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

// Builds the shell shared by the small side windows, plus the widgets and helpers their contents
// reuse. The constructor stacks a toolbar over an empty column, which a subclass fills through
// setContent, and then restores the frame saved under the window's name. Moves and resizes of the
// visible window, and its closing, save that frame again. An opener constructs a window and then
// calls present, which ties the object's lifetime to its closing. The free functions stand apart
// from the class: they build the foot with its error line, and storeOrReport turns a thrown store
// error into a false result.
EditorSideWindow::EditorSideWindow(const QString& title, QString frameName, QSize size, QString deinitLog)
    : QWidget(nullptr, Qt::Window), m_frameName(std::move(frameName)), m_deinitLog(std::move(deinitLog)) {
    setWindowTitle(title);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setMovable(false);
    m_layout->addWidget(m_toolBar);
    resize(size);
    LightDarkViewModifier{}.apply(this);
    // The default size is set before this, so rect() already has it when no frame comes back. For
    // a 400x150 window on a 1920x1040 area at the origin the corner lands at (959,519) - (199,74)
    // = (760,445).
    if (!WindowFrameAutosave::restore(this, m_frameName)) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

EditorSideWindow::~EditorSideWindow() {
    LogMan::app().trace(m_deinitLog);
}

void EditorSideWindow::setContent(QWidget* content) {
    // Stretch 1 gives the content all spare height, while the toolbar keeps its own.
    m_layout->addWidget(content, 1);
}

void EditorSideWindow::setStayOnTop(bool on) {
    // An unchanged state is skipped only once the native window exists; before that the flag is
    // simply set again.
    if (on == m_stayOnTop && testAttribute(Qt::WA_WState_Created))
        return;
    m_stayOnTop = on;
    // Read before the flag changes, because afterwards isVisible() would be false and the window
    // would stay hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a window flag hides the window; it comes back where it was.
    if (visible)
        show();
}

// The window must be heap-allocated, and pointers to it are invalid after it closes. A window that
// never gets here is only hidden by close().
void EditorSideWindow::present() {
    // Nobody keeps the window: it goes when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    raise();
    activateWindow();
}

// The action comes back unconnected, so the caller has to wire its trigger.
QAction* EditorSideWindow::addStayTopAction(const QString& symbol) {
    QAction* action = m_toolBar->addAction(MIcons::symbolIcon(symbol), MText::sysStayOnTop());
    action->setObjectName(QStringLiteral("stayTopAction"));
    action->setToolTip(MText::sysStayOnTop());
    return action;
}

void EditorSideWindow::setStayTopSymbol(QAction* action, bool on) {
    if (action)
        action->setIcon(MIcons::symbolIcon(on ? QStringLiteral("menubar.arrow.up.rectangle")
                                              : QStringLiteral("menubar.rectangle")));
}

void EditorSideWindow::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, m_frameName);
    QWidget::closeEvent(event);
}

void EditorSideWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Placement done while hidden, such as in the constructor, is not recorded over the remembered
    // frame.
    if (isVisible())
        WindowFrameAutosave::save(this, m_frameName);
}

void EditorSideWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, m_frameName);
}

bool isSaveKey(int key, Qt::KeyboardModifiers modifiers) {
    // Keypad Enter carries the keypad modifier too, so Ctrl is tested as a flag and not by
    // equality. Ctrl+Shift+Return therefore counts as well.
    return modifiers.testFlag(Qt::ControlModifier) && (key == Qt::Key_Return || key == Qt::Key_Enter);
}

EditFoot addEditFoot(QVBoxLayout* column, QWidget* parent) {
    EditFoot foot;
    foot.error = new QLabel(parent);
    foot.error->setObjectName(QStringLiteral("editError"));
    foot.error->setWordWrap(true);
    foot.error->setStyleSheet(QStringLiteral("color: #d33;"));
    // A hidden widget takes no room in the layout, so the column has no gap until showEditError
    // runs.
    foot.error->hide();
    column->addWidget(foot.error);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    foot.cancel = new QPushButton(MText::sysCancel(), parent);
    foot.done = new QPushButton(Texts::textDone(), parent);
    foot.done->setDefault(true);
    foot.done->setToolTip(MText::sysShortCut() + keyNamesInLanguage(QStringLiteral(" Ctrl+↩")));
    buttons->addWidget(foot.cancel);
    buttons->addWidget(foot.done);
    buttons->addStretch();
    column->addLayout(buttons);
    return foot;
}

void showEditError(const EditFoot& foot, const QString& message) {
    foot.error->setText(QStringLiteral("⚠️ ") + message);
    foot.error->show();
}

QLabel* secondaryLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // A palette role, unlike a fixed colour, follows a change of the palette.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

bool storeOrReport(TaskEditorViewModel* editor, const std::function<void()>& step) {
    // Only ObjectStoreError is handled; other exceptions pass through to the caller. With a null
    // editor the failure is logged without a toast.
    try {
        step();
        return true;
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("row edit not stored: ") + error.message());
        if (editor)
            editor->raiseToast(QStringLiteral("⚠️ ") + StoreFailure::sentence(error));
        return false;
    }
}
