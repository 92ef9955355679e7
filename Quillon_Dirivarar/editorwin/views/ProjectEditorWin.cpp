// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/views/ProjectEditorWin.h"

#include "editor/EditorNeighbours.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/EditorLayoutActions.h"
#include "editorwin/views/ProjectEditorView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/PlayerCore.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/TypingTarget.h"
#include "shell/views/EditorTabHost.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace {

bool isTextInput(const QWidget* widget) {
    return TypingTarget::takesTyping(widget);
}

// The keys the editor handles before the window's shortcuts: the brackets,
// the left and right arrows, space, T, F, equals, minus and E.
bool isEditorKey(int key) {
    static const QSet<int> keys{
        Qt::Key_BracketRight, Qt::Key_BracketLeft, Qt::Key_Right, Qt::Key_Left, Qt::Key_Space, Qt::Key_T, Qt::Key_F,
        Qt::Key_Equal,        Qt::Key_Minus,       Qt::Key_E};
    return keys.contains(key);
}

} // namespace

ProjectEditorWin::ProjectEditorWin(ProjectEditorWinServices& services, const RProject& project, const RTask& task,
                                   const std::optional<RSubtitle>& jumpRow, std::optional<QSizeF> mainWindowSize,
                                   QWidget* parent)
    : QWidget(parent), m_services(services), m_projectId(project.projectId) {
    setObjectName(QStringLiteral("ProjectEditorWin"));
    m_session = std::make_unique<ProjectEditorSession>(services.session, project, task, jumpRow, mainWindowSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    layout->addWidget(m_toolbar);
    buildDictStrip();
    layout->addWidget(m_dictStrip);
    m_view = new ProjectEditorView(m_session->projectEditor(), *m_session->taskEditor(), m_session->player(),
                                   services.session.project.clock, services.hooks,
                                   services.translationHint ? *services.translationHint : m_noHint,
                                   services.translationHint2, this);
    layout->addWidget(m_view, 1);
    updateTitle(m_session->windowTitle());
    connect(m_session.get(), &ProjectEditorSession::titleChanged, this, &ProjectEditorWin::updateTitle);
    connect(m_session.get(), &ProjectEditorSession::previewSubtitlesWanted, this, [this](bool afterFullScreen) {
        MPlayerViewModel* player = m_session->player();
        if (!player)
            return;
        if (!afterFullScreen || player->stTrackId() == 100)
            player->loadProjectSubtitles();
        if (afterFullScreen)
            player->player().refreshSubtitleStyle();
    });
    connect(m_session->taskEditor(), &TaskEditorViewModel::changed, this, &ProjectEditorWin::followDictPass);
    // A project deleted from the list takes its editor with it, in its tab or its window.
    ProjectEditorSession::followProjectDeletion(this, m_projectId, [this] {
        if (EditorTabHost* host = m_services.tabHost; host && host->page(m_projectId) == this)
            host->closePage(m_projectId);
        else
            deleteLater();
    });
    qApp->installEventFilter(this);
}

// A dictionary pass runs beside the rows: a strip under the toolbar shows it
// and how far it has come, and its Cancel stops the pass. The rows stay open
// for editing meanwhile; the pass writes over no edit made while it runs.
void ProjectEditorWin::buildDictStrip() {
    m_dictStrip = new QWidget(this);
    m_dictStrip->setObjectName(QStringLiteral("dictPassProgress"));
    auto* row = new QHBoxLayout(m_dictStrip);
    row->setContentsMargins(10, 4, 10, 4);
    auto* label = new QLabel(Texts::textApplyingTheDictionary(), m_dictStrip);
    label->setObjectName(QStringLiteral("dictPassLabel"));
    row->addWidget(label);
    m_dictBar = new QProgressBar(m_dictStrip);
    m_dictBar->setRange(0, 1000);
    m_dictBar->setMaximumWidth(300);
    row->addWidget(m_dictBar, 1);
    auto* cancel = new QPushButton(MText::sysCancel(), m_dictStrip);
    cancel->setObjectName(QStringLiteral("dictPassCancel"));
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (TaskEditorViewModel* editor = m_session->taskEditor())
            editor->services().neighbours.cancelDictPass(*editor);
    });
    row->addWidget(cancel);
    row->addStretch();
    m_dictStrip->hide();
}

void ProjectEditorWin::followDictPass() {
    TaskEditorViewModel* editor = m_session->taskEditor();
    if (!editor)
        return;
    m_dictStrip->setVisible(editor->isRunningDict);
    if (editor->isRunningDict)
        m_dictBar->setValue(int(editor->dictPassProgress * 1000));
}

ProjectEditorWin::~ProjectEditorWin() {
    qApp->removeEventFilter(this);
    // The views go before the models they show; then the models close in order.
    delete m_view;
    m_view = nullptr;
    m_session->close();
    LogMan::app().trace(QStringLiteral("✅ projectEditorWin deinit"));
}

ProjectEditorWin* ProjectEditorWin::of(const TaskEditorViewModel& editor) {
    // Open editors are found among the application's widgets.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget); win && win->m_session->taskEditor() == &editor)
            return win;
    return nullptr;
}

void ProjectEditorWin::buildToolbar() {
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(kToolbarId);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->setMovable(false);
    // The latest task's state, unless the project has finished.
    QWidget* state = nullptr;
    if (m_services.hooks.makeStateView)
        state = m_services.hooks.makeStateView(m_projectId, m_toolbar);
    if (state)
        m_toolbar->addWidget(state);
    auto* spacer = new QWidget(m_toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    auto add = [this](const QString& id, const QString& label, const QString& toolTip, const QString& symbol,
                      void (ProjectEditorWin::*action)()) {
        QAction* item = m_toolbar->addAction(MIcons::symbolIcon(symbol), label, this, action);
        item->setObjectName(id);
        item->setToolTip(toolTip);
        return item;
    };
    add(QStringLiteral("editorToNewWindow"), Texts::textTabbed(), Texts::textSwitchBetweenNormalWindowOr(),
        QStringLiteral("macwindow.on.rectangle"), &ProjectEditorWin::editorExitTabbed);
    if (m_session->projectEditor().floatingPreviewAvailable())
        add(QStringLiteral("editorFloatPreview"), Texts::textFloatingPreviewWindow(),
            Texts::textFloatingPreviewWindow(), QStringLiteral("rectangle.inset.filled.on.rectangle"),
            &ProjectEditorWin::showFloatingPreview);
    add(QStringLiteral("editorUpPreview"), Texts::textUpDownPreviewLayout(), Texts::textUpDownPreviewLayout(),
        QStringLiteral("rectangle.tophalf.filled"), &ProjectEditorWin::showHideUpPreview);
    // The two side layouts are two commands: each button names its own side.
    add(QStringLiteral("editorLeftPreview"), Texts::textPreviewLeftOfTheTable(), Texts::textPreviewLeftOfTheTable(),
        QStringLiteral("square.lefthalf.filled"), &ProjectEditorWin::showHideLeftPreview);
    add(QStringLiteral("editorRightPreview"), Texts::textPreviewRightOfTheTable(), Texts::textPreviewRightOfTheTable(),
        QStringLiteral("square.righthalf.filled"), &ProjectEditorWin::showHideRightPreview);
}

void ProjectEditorWin::updateTitle(const QString& title) {
    setWindowTitle(title);
    // The tab or the own window shows it too.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            if (const int index = tabs->indexOf(this); index >= 0)
                tabs->setTabText(index, title);
            break;
        }
    if (window() != this && window()->objectName() == QStringLiteral("DetachedPageWindow"))
        window()->setWindowTitle(title);
}

void ProjectEditorWin::editorExitTabbed() {
    EditorTabHost* host = m_services.tabHost;
    if (!host)
        return;
    if (host->windowOf(m_projectId)) {
        SettingsStore::write(SettingsKey::stream_win_stay_top, false);
        host->attachPage(m_projectId);
    } else {
        host->detachPage(m_projectId);
    }
}

void ProjectEditorWin::showFloatingPreview() {
    m_session->projectEditor().toggleFloatingPreview(true);
}

void ProjectEditorWin::showHideUpPreview() {
    EditorLayoutActions::showHideUpPreview(*m_session->taskEditor(), m_services.session.project.clock);
}

void ProjectEditorWin::showHideLeftPreview() {
    EditorLayoutActions::showHideLeftPreview(*m_session->taskEditor(), m_services.session.project.clock);
}

void ProjectEditorWin::showHideRightPreview() {
    EditorLayoutActions::showHideRightPreview(*m_session->taskEditor(), m_services.session.project.clock);
}

bool ProjectEditorWin::isFullScreen() const {
    return window()->isFullScreen();
}

void ProjectEditorWin::toggleFullScreen() {
    QWidget* top = window();
    if (top->isFullScreen())
        top->showNormal();
    else
        top->showFullScreen();
}

bool ProjectEditorWin::eventFilter(QObject* watched, QEvent* event) {
    // The editor's own keys, and the paste key (rows, a diarization result),
    // are not taken by the window's shortcuts, unless a text field has the
    // focus (it takes its keys itself). Return in a text field is the
    // field's (a filter, a time), not a bar's default action.
    if (event->type() == QEvent::ShortcutOverride && isVisible()) {
        QWidget* focus = QApplication::focusWidget();
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool inside = focus && (focus == this || isAncestorOf(focus));
        const bool text = inside && isTextInput(focus);
        if ((inside && !text && (isEditorKey(key->key()) || key->matches(QKeySequence::Paste))) ||
            (text && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
             (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)) {
            event->accept();
            return false;
        }
    }
    // Mouse presses anywhere in this editor: the editor model tells a row the
    // user clicked from one the player or the program chose.
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        auto* target = qobject_cast<QWidget*>(watched);
        TaskEditorViewModel* editor = m_session->taskEditor();
        if (editor && target && (target == this || isAncestorOf(target))) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            editor->recordMouseDown(mouse->modifiers(), mouse->button());
        }
    }
    if (event->type() == QEvent::KeyPress && isVisible()) {
        QWidget* focus = QApplication::focusWidget();
        // Keys pressed while this editor holds the focus, in its tab or window,
        // or while nothing holds it there (the table gave it up) and the
        // editor is what its window shows. Each press once: Qt hands a key
        // the focus widget does not take on to its parents, and a key the
        // editor acts on and passes on (Ctrl+U) would act again at each.
        const bool ours =
            focus ? watched == focus && (focus == this || isAncestorOf(focus)) && focus->window()->isActiveWindow()
                  : watched == window() && window()->isActiveWindow();
        if (ours) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const EditorKeyEvent editorKey{key->key(), key->modifiers(), focus && isTextInput(focus)};
            if (m_session->handleKeyDown(editorKey) == KeyResult::consumed)
                return true;
        }
    }
    if (watched == m_watchedWindow && event->type() == QEvent::WindowStateChange) {
        const bool full = m_watchedWindow->isFullScreen();
        if (full != m_wasFullScreen) {
            m_wasFullScreen = full;
            if (full)
                m_session->windowWillEnterFullScreen();
            else
                m_session->windowWillExitFullScreen();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProjectEditorWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_session->windowDidResize(QSizeF(size()));
}

void ProjectEditorWin::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The page may have moved between the tabs and a window of its own.
    m_watchedWindow = window();
    m_wasFullScreen = m_watchedWindow->isFullScreen();
}
