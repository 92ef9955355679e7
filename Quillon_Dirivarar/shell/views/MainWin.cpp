// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/MainWin.h"

#include "pipeline/GlobalViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/WindowFrameAutosave.h"
#include "shell/MainWindowItems.h"
#include "shell/MediaImport.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "shell/views/ContentView.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainBottomStateView.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace {
const QString kFrameName = QStringLiteral("Main Window 22");

// Sends a standard edit command to the widget with the keyboard focus.
void sendToFocus(const char* method) {
    if (QWidget* focus = QApplication::focusWidget())
        QMetaObject::invokeMethod(focus, method);
}
} // namespace

MainWin::MainWin(ShellState& shell, QWidget* parent) : MainWin(shell, Hooks{}, parent) {}

MainWin::MainWin(ShellState& shell, Hooks hooks, QWidget* parent)
    : QMainWindow(parent), m_shell(shell), m_hooks(std::move(hooks)), m_content(new ContentView(shell, this)),
      m_tabs(new EditorTabHost(m_content, Texts::textProjects(), this)),
      m_bottom(new MainBottomStateView(shell, {m_hooks.monitorActive, m_hooks.toggleFolderMonitorPopup}, this)),
      m_toolbar(new QToolBar(this)) {
    setObjectName(QStringLiteral("MainWin"));
    setWindowTitle(VelkApp::appDisplayName());
    setCentralWidget(m_tabs);
    setMinimumSize(800, 350);
    setAcceptDrops(true);

    m_toolbar->setObjectName(QStringLiteral("mainToolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(22, 22));
    m_toolbar->setToolButtonStyle(SettingsStore::read(SettingsKey::hide_maintoolbar_label)
                                      ? Qt::ToolButtonIconOnly
                                      : Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    rebuildMainToolbar();
    SettingsViewBinding(SettingsKey::plugin_download_v2).onChange(this, [this] { rebuildMainToolbar(); });
    SettingsViewBinding(SettingsKey::hide_maintoolbar_label).onChange(this, [this] {
        m_toolbar->setToolButtonStyle(SettingsStore::read(SettingsKey::hide_maintoolbar_label)
                                          ? Qt::ToolButtonIconOnly
                                          : Qt::ToolButtonTextUnderIcon);
    });

    statusBar()->setObjectName(QStringLiteral("mainStatusBar"));
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(m_bottom, 1);

    buildMenus();
    // A quit asked for elsewhere (the tray, a second launch) asks nothing more here.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });

    auto* paste = new QShortcut(QKeySequence::Paste, this);
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, &MainWin::pasteLocations);

    // A frame kept by an earlier run wins over the centred default, which
    // never reaches past a small screen.
    resize(1300, 750);
    if (!WindowFrameAutosave::restore(this, kFrameName))
        if (const QScreen* screen = this->screen()) {
            const QRect available = screen->availableGeometry();
            resize(size().boundedTo(available.size()));
            move(available.center() - rect().center());
        }
}

MainWin::~MainWin() {
    WindowFrameAutosave::save(this, kFrameName);
}

void MainWin::rebuildMainToolbar() {
    m_toolbar->clear();
    const QStringList ids = MainToolbarItem::defaultIdentifiers(SettingsStore::read(SettingsKey::plugin_download_v2),
                                                                VelkApp::isOutsideSandbox());
    for (const QString& id : ids) {
        if (id == MainToolbarItem::flexibleSpace) {
            auto* spacer = new QWidget(m_toolbar);
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            m_toolbar->addWidget(spacer);
            continue;
        }
        QAction* action = nullptr;
        if (id == MainToolbarItem::addProjectMedia) {
            action = m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("plus.rectangle")), MText::sysMedia(), this,
                                          &MainWin::chooseAndAddMediaFiles);
            action->setToolTip(Texts::textThereAreMultipleWaysToA() + QStringLiteral("\n\n") + Texts::textSupports() +
                               QStringLiteral(" .srt & .fcpxml"));
        } else if (id == MainToolbarItem::recordApp) {
            action = m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("record.circle")), Texts::textLive(), this,
                                          [this] { m_shell.createNamedLiveProject(); });
            action->setToolTip(Texts::textLive());
        } else if (id == MainToolbarItem::addProjectURL) {
            action = m_toolbar->addAction(
                MIcons::symbolIcon(QStringLiteral("arrow.down.circle")), MText::sysDownload(), this, [] {
                    SettingsStore::write(SettingsKey::plugin_downloader_action_bar_show,
                                         !SettingsStore::read(SettingsKey::plugin_downloader_action_bar_show));
                });
            action->setToolTip(Texts::textAddVideoUrlOfYtIngTk());
        } else if (id == MainToolbarItem::quickCut) {
            action = m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("scissors")), MText::sysCut(), this,
                                          [this] { runHook(m_hooks.quickCut, "QuickCut"); });
            action->setToolTip(Texts::textQuickCutMediaToChunksThenQu());
        } else if (id == MainToolbarItem::searchSt) {
            action = m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("magnifyingglass")), MText::sysSearch(),
                                          this, &MainWin::toggleSearchBar);
            action->setToolTip(Texts::textSearchSubtitleContentIn());
        } else if (id == MainToolbarItem::confItemNew) {
            action = m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("gearshape")), Texts::textPreferences(),
                                          this, [this] { runHook(m_hooks.showPreferences, "preferences"); });
            action->setToolTip(Texts::textPreferences());
        }
        if (action)
            action->setObjectName(id);
    }
}

void MainWin::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(Texts::textFile());
    file->setObjectName(QStringLiteral("fileMenu"));
    QAction* add = file->addAction(Texts::textAddMedia(), this, &MainWin::chooseAndAddMediaFiles);
    add->setShortcut(QKeySequence::Open);
    file->addSeparator();
    QAction* preferences =
        file->addAction(Texts::textPreferences(), this, [this] { runHook(m_hooks.showPreferences, "preferences"); });
    preferences->setShortcut(QKeySequence::Preferences);
    if (preferences->shortcut().isEmpty())
        preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    file->addSeparator();
    QAction* quit = file->addAction(Texts::textQuit(), this, &MainWin::requestQuit);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);

    // Edit: the standard commands of whichever widget has the keyboard focus.
    QMenu* edit = bar->addMenu(Texts::textEdit());
    edit->setObjectName(QStringLiteral("editMenu"));
    const struct {
        const QString& title;
        QKeySequence key;
        const char* method;
    } commands[] = {
        {Texts::textUndo(), QKeySequence::Undo, "undo"},
        {Texts::textRedo(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "redo"},
        {Texts::textCut(), QKeySequence::Cut, "cut"},
        {Texts::textCopy(), QKeySequence::Copy, "copy"},
        {Texts::textPaste(), QKeySequence(), "paste"},
        {Texts::textDelete(), QKeySequence(), "del"},
        {Texts::textSelectAll(), QKeySequence::SelectAll, "selectAll"},
    };
    for (const auto& command : commands) {
        QAction* action = edit->addAction(command.title, this, [method = command.method] { sendToFocus(method); });
        // Text fields and tables keep their own keys; the menu shows them.
        action->setShortcut(command.key);
        action->setShortcutContext(Qt::WidgetShortcut);
        if (qstrcmp(command.method, "redo") == 0 || qstrcmp(command.method, "del") == 0)
            edit->addSeparator();
    }

    QMenu* view = bar->addMenu(Texts::textView());
    view->setObjectName(QStringLiteral("viewMenu"));
    QAction* sidebar = view->addAction(Texts::textToggleSidebar(), this, &MainWin::toggleSidebar);
    sidebar->setEnabled(SettingsStore::read(SettingsKey::plugin_project_sidebar));
    QAction* search = view->addAction(MText::sysSearch(), this, &MainWin::toggleSearchBar);
    search->setShortcut(QKeySequence::Find);
    view->addSeparator();
    QAction* fullScreen = view->addAction(Texts::textEnterFullScreen(), this,
                                          [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    fullScreen->setShortcut(QKeySequence::FullScreen);
    view->addAction(Texts::textLightDarkThemeSwitch(), this, [] {
        SettingsStore::write(SettingsKey::color_scheme_light, !SettingsStore::read(SettingsKey::color_scheme_light));
    });

    QMenu* window = bar->addMenu(MText::sysWindow());
    window->setObjectName(QStringLiteral("windowMenu"));
    QAction* closeTab = window->addAction(MText::sysClose(), this, [this] {
        if (const QString key = m_tabs->currentKey(); !key.isEmpty())
            m_tabs->closePage(key);
    });
    closeTab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QAction* minimize = window->addAction(MText::sysMinimize(), this, &QWidget::showMinimized);
    minimize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    window->addAction(MText::sysZoom(), this, [this] { isMaximized() ? showNormal() : showMaximized(); });
    window->addSeparator();
    window->addAction(Texts::textMoveToNewWindow(), this, [this] {
        if (const QString key = m_tabs->currentKey(); !key.isEmpty())
            m_tabs->detachPage(key);
    });

    QMenu* help = bar->addMenu(Texts::textHelp());
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(MText::sysLogs(), this, [] {
        const QString log = LogMan::app().logFileURL();
        if (!log.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(log));
    });
    help->addAction(Texts::textCheckForUpdates(), this, [this] { runHook(m_hooks.checkForUpdates, "update check"); });
    help->addAction(Texts::textFeedback(), this, [this] { runHook(m_hooks.showFeedback, "feedback"); });
    help->addSeparator();
    QAction* about = help->addAction(Texts::textAbout(), this, [this] {
        QMessageBox::about(this, Texts::textAbout(),
                           QStringLiteral("<b>%1</b> %2<br>%3")
                               .arg(VelkApp::appDisplayName().toHtmlEscaped(), VelkApp::appVersion().toHtmlEscaped())
                               .arg(VelkApp::buildNumber()));
    });
    about->setMenuRole(QAction::AboutRole);
}

void MainWin::runHook(const std::function<void()>& hook, const char* what) {
    if (hook)
        hook();
    else
        LogMan::app().info(QStringLiteral("the %1 window is not built yet").arg(QLatin1String(what)));
}

void MainWin::openProjectPage(const QString& projectId, const QString& title) {
    if (m_tabs->page(projectId))
        m_tabs->openPage(projectId, title, nullptr);
    else
        m_tabs->openPage(projectId, title, new PlaceholderPage(title));
}

void MainWin::toggleSidebar() {
    if (SettingsStore::read(SettingsKey::firsttime_projectgroup_hightlight))
        SettingsStore::write(SettingsKey::firsttime_projectgroup_hightlight, false);
    if (!SettingsStore::read(SettingsKey::plugin_project_sidebar))
        return;
    SettingsStore::write(SettingsKey::project_sidebar_show, !SettingsStore::read(SettingsKey::project_sidebar_show));
    if (!std::exchange(m_sidebarTracked, true) && m_hooks.track)
        m_hooks.track(QStringLiteral("Toggle Project Group"));
}

void MainWin::toggleSearchBar() {
    SettingsStore::write(SettingsKey::search_bar, !SettingsStore::read(SettingsKey::search_bar));
}

void MainWin::closeEvent(QCloseEvent* event) {
    LogMan::app().info(QStringLiteral("MainWin should close"));
    WindowFrameAutosave::save(this, kFrameName);
    if (m_quitting) {
        event->accept();
        return;
    }
    if (SettingsStore::read(SettingsKey::keeprunning_on_mainwin_close)) {
        if (SettingsStore::read(SettingsKey::stayon_first_close)) {
            m_shell.port().showAlert(QString(), Texts::textThisIsTheFirstTimeClose());
            SettingsStore::write(SettingsKey::stayon_first_close, false);
        }
        // Without a tray icon a hidden window could not come back: it is
        // minimised instead.
        if (m_hooks.canHideToTray && m_hooks.canHideToTray())
            hide();
        else
            showMinimized();
        event->ignore();
        return;
    }
    if (!mayBreakRuns()) {
        event->ignore();
        return;
    }
    for (const QString& key : m_tabs->pageKeys())
        if (QWidget* window = m_tabs->windowOf(key))
            window->close();
    event->accept();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool MainWin::mayBreakRuns() {
    // Quitting would break a run: the user decides.
    return m_shell.global().runningProjectMap.isEmpty() ||
           m_shell.port().confirmWarning(Texts::textQuickWillBreakRunningApp(), Texts::textQuit());
}

void MainWin::requestQuit() {
    if (!mayBreakRuns())
        return;
    m_quitting = true;
    close();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainWin::setProjectArea(QWidget* area) {
    m_content->setProjectArea(area);
}

void MainWin::chooseAndAddMediaFiles() {
    const QStringList types = supportedImportContentTypes();
    const QList<QUrl> chosen =
        QFileDialog::getOpenFileUrls(this, Texts::textAddMedia(), QUrl(), QString(), nullptr, QFileDialog::Options());
    if (chosen.isEmpty())
        return;
    m_shell.addFileProjects(collectImportableFiles(chosen, types));
}

void MainWin::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWin::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->acceptProposedAction();
    m_shell.addLocations(urls);
}

void MainWin::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        m_shell.doMainActionToSelectedProjects();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWin::pasteLocations() {
    // A text field keeps its own paste.
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)) {
        QMetaObject::invokeMethod(focus, "paste");
        return;
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    QList<QUrl> urls = data->urls();
    if (urls.isEmpty())
        for (const QString& line : data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString item = line.trimmed();
            const QUrl url(item);
            if (QDir::isAbsolutePath(item))
                urls.append(QUrl::fromLocalFile(item));
            else if (!url.scheme().isEmpty())
                urls.append(url);
        }
    if (!urls.isEmpty())
        m_shell.addLocations(urls);
}
