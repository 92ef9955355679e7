// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/MainWin.h"

#include "pipeline/GlobalViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/SettingsWriteHold.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/TypedSaveQuestion.h"
#include "shell/MainWindowItems.h"
#include "shell/MediaImport.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "shell/views/ContentView.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/views/MediaOpenDialog.h"
#include "shell/views/WindowDrops.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/ProgramQuit.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace {
const QString kFrameName = QStringLiteral("Main Window 22");

// Files, or lines that name files or addresses: what Ctrl+V would add to the
// list (other words it leaves alone, so Paste offers nothing for them).
bool clipboardHoldsLocations() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && (data->hasUrls() || !URL::locationsInText(data->text()).isEmpty());
}

// An entry that reaches another area runs its hook; the launch lends them
// all, and a window built without one (a test's) leaves the entry out.

void bindOrHide(QAction* action, const std::function<void()>& hook) {
    if (hook)
        QObject::connect(action, &QAction::triggered, action, [hook] { hook(); });
    else
        action->setVisible(false);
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
    // Read in place of the title while the window is minimised.
    setWindowIconText(VelkApp::appDisplayName());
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
    // The program ends through Quit or this window's close rule only: closing
    // some other window while this one hides in the tray must not end it (and
    // the work running in it) without a word.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // A quit asked for elsewhere (the tray, a second launch, a termination
    // signal, the desktop session ending) asks nothing more here, and no
    // close rule of this window holds it up.
    ProgramQuit::watch();
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() != this || qobject_cast<QMenu*>(now) || qobject_cast<QMenuBar*>(now))
            return;
        m_editFocus = now;
        updateEditActions();
    });

    // The list's paste of locations, also from the preferences and the pages
    // that ask for it (the list comes forward with the projects): a page with a Ctrl+V of its own (an
    // editor, which makes projects of pasted locations too; QuickCut, whose
    // shortcut comes here) keeps it.
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    paste->setObjectName(QStringLiteral("pasteLocations"));
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, &MainWin::pasteLocations);
    const auto followFront = [this, paste] {
        const bool list = projectListInFront();
        paste->setEnabled(list || m_tabs->currentKey() == QLatin1String("preferences") ||
                          EditorTabHost::pastesForTheList(m_tabs->currentWidget()));
        if (m_search)
            m_search->setEnabled(list);
    };
    connect(m_tabs, &QTabWidget::currentChanged, this, followFront);
    followFront();
    m_pasteLocations = paste;
    // The program's other windows take drops and pastes of files for the list too.
    new WindowDrops(
        {this, [this](const QList<QUrl>& urls) { addLocations(urls); }, [this] { return addClipboardLocations(); }},
        this);
    // The transcript table's font size, also from a text field; an editor
    // page takes these keys itself.
    auto* larger = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this);
    larger->setObjectName(QStringLiteral("fontSizeUp"));
    larger->setContext(Qt::WindowShortcut);
    connect(larger, &QShortcut::activated, this, [this] { m_shell.increaseSubtitleFontSize(); });
    auto* smaller = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), this);
    smaller->setObjectName(QStringLiteral("fontSizeDown"));
    smaller->setContext(Qt::WindowShortcut);
    connect(smaller, &QShortcut::activated, this, [this] { m_shell.decreaseSubtitleFontSize(); });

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
    // What the quit's closing windows remembered goes to the file now, once.
    SettingsWriteHold::release();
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
            action = m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("record.circle")), Texts::textLive());
            action->setToolTip(Texts::textLive());
            // The new project is selected in the project list (or its editor
            // opens as a tab): either way the list comes to the front first.
            bindOrHide(action, m_hooks.newLiveProject ? std::function<void()>([this] {
                           showProjectList();
                           m_hooks.newLiveProject();
                       })
                                                      : std::function<void()>());
        } else if (id == MainToolbarItem::addProjectURL) {
            action =
                m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("arrow.down.circle")), MText::sysDownload());
            action->setToolTip(Texts::textAddVideoUrlOfYtIngTk());
            // The bar lies over the project list: pressed elsewhere, the list
            // comes to the front with the bar shown, not hidden behind it.
            bindOrHide(action, m_hooks.toggleDownloadBar ? std::function<void()>([this] {
                           if (!showProjectList() ||
                               !SettingsStore::read(SettingsKey::plugin_downloader_action_bar_show))
                               m_hooks.toggleDownloadBar();
                           // The person means to type an address.
                           if (SettingsStore::read(SettingsKey::plugin_downloader_action_bar_show) &&
                               m_hooks.focusDownloadField)
                               QTimer::singleShot(0, this, [this] { m_hooks.focusDownloadField(); });
                       })
                                                         : std::function<void()>());
        } else if (id == MainToolbarItem::quickCut) {
            action = m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("scissors")), MText::sysCut());
            action->setToolTip(Texts::textQuickCutMediaToChunksThenQu());
            bindOrHide(action, m_hooks.quickCut);
        } else if (id == MainToolbarItem::searchSt) {
            action = m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("magnifyingglass")), MText::sysSearch(),
                                          this, &MainWin::toggleSearchBar);
            action->setToolTip(Texts::textSearchSubtitleContentIn());
        } else if (id == MainToolbarItem::confItemNew) {
            action = m_toolbar->addAction(MIcons::symbolIcon(QStringLiteral("gearshape")), Texts::textPreferences());
            action->setToolTip(Texts::textPreferences());
            bindOrHide(action, m_hooks.showPreferences);
        }
        if (action)
            action->setObjectName(id);
    }
}

void MainWin::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(Texts::textFile());
    file->setObjectName(QStringLiteral("fileMenu"));
    file->setToolTipsVisible(true);
    QAction* add = file->addAction(Texts::textAddMedia(), this, &MainWin::chooseAndAddMediaFiles);
    add->setShortcut(QKeySequence::Open);
    file->addSeparator();
    QAction* preferences = file->addAction(Texts::textPreferences());
    preferences->setObjectName(QStringLiteral("preferences"));
    bindOrHide(preferences, m_hooks.showPreferences);
    preferences->setShortcut(QKeySequence::Preferences);
    if (preferences->shortcut().isEmpty())
        preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    file->addSeparator();
    QAction* quit = file->addAction(Texts::textQuit(), this, &MainWin::requestQuit);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);

    // Edit: the commands of whichever widget has the keyboard focus (a text
    // field, the project list, a transcript table); what cannot act there is
    // disabled.
    QMenu* edit = bar->addMenu(Texts::textEdit());
    edit->setToolTipsVisible(true);
    edit->setObjectName(QStringLiteral("editMenu"));
    const struct {
        EditCommand command;
        const QString& title;
        QKeySequence key;
        const char* name;
    } commands[] = {
        {undo, Texts::textUndo(), QKeySequence::Undo, "editUndo"},
        {redo, Texts::textRedo(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "editRedo"},
        {cut, Texts::textCut(), QKeySequence::Cut, "editCut"},
        {copy, Texts::textCopy(), QKeySequence::Copy, "editCopy"},
        {paste, Texts::textPaste(), QKeySequence::Paste, "editPaste"},
        {del, Texts::textDelete(), QKeySequence::Delete, "editDelete"},
        {selectAll, Texts::textSelectAll(), QKeySequence::SelectAll, "editSelectAll"},
    };
    for (const auto& entry : commands) {
        QAction* action =
            edit->addAction(entry.title, this, [this, command = entry.command] { runEditCommand(command); });
        action->setObjectName(QLatin1String(entry.name));
        // Text fields and tables keep their own keys; the menu shows them.
        action->setShortcut(entry.key);
        action->setShortcutContext(Qt::WidgetShortcut);
        m_editActions[entry.command] = action;
        if (entry.command == redo || entry.command == del)
            edit->addSeparator();
    }
    connect(edit, &QMenu::aboutToShow, this, &MainWin::updateEditActions);
    updateEditActions();

    QMenu* view = bar->addMenu(Texts::textView());
    view->setObjectName(QStringLiteral("viewMenu"));
    QAction* sidebar = view->addAction(Texts::textToggleSidebar(), this, &MainWin::toggleSidebar);
    const auto showSidebarState = [sidebar] {
        const bool groups = SettingsStore::read(SettingsKey::plugin_project_sidebar);
        sidebar->setEnabled(groups);
        sidebar->setToolTip(groups ? QString() : Texts::textProjectGroupsAreTurnedOffInThePreferences());
    };
    showSidebarState();
    SettingsViewBinding(SettingsKey::plugin_project_sidebar).onChange(sidebar, showSidebarState);
    view->setToolTipsVisible(true);
    m_search = view->addAction(MText::sysSearch(), this, &MainWin::toggleSearchBar);
    m_search->setObjectName(QStringLiteral("viewSearch"));
    m_search->setShortcut(QKeySequence::Find);
    QAction* dictionary =
        view->addAction(MIcons::symbolIcon(QStringLiteral("text.book.closed")), MText::sysDictionary());
    dictionary->setObjectName(QStringLiteral("viewDictionary"));
    bindOrHide(dictionary, m_hooks.showDictionary);
    view->addSeparator();
    m_fullScreen = view->addAction(isFullScreen() ? Texts::textExitFullScreen() : Texts::textEnterFullScreen(), this,
                                   [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    m_fullScreen->setObjectName(QStringLiteral("viewFullScreen"));
    m_fullScreen->setShortcut(QKeySequence::FullScreen);
    view->addAction(Texts::textLightDarkThemeSwitch(), this, [] {
        SettingsStore::write(SettingsKey::color_scheme_light, !SettingsStore::read(SettingsKey::color_scheme_light));
    });

    QMenu* window = bar->addMenu(MText::sysWindow());
    window->setObjectName(QStringLiteral("windowMenu"));
    // Closes the page shown, or on the project list the window (its close rule).
    QAction* closeTab = window->addAction(MText::sysClose(), this, [this] {
        if (const QString key = m_tabs->currentKey(); !key.isEmpty())
            m_tabs->closePageAsked(key);
        else
            close();
    });
    closeTab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QAction* minimize = window->addAction(MText::sysMinimize(), this, &QWidget::showMinimized);
    minimize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    window->addAction(MText::sysZoom(), this, [this] { isMaximized() ? showNormal() : showMaximized(); });
    window->addSeparator();
    QAction* detach = window->addAction(Texts::textMoveToNewWindow(), this, [this] {
        if (const QString key = m_tabs->currentKey(); !key.isEmpty())
            m_tabs->detachPage(key);
    });
    // The project list stays in the main window.
    connect(window, &QMenu::aboutToShow, detach, [this, detach] {
        const bool onProject = !m_tabs->currentKey().isEmpty();
        detach->setEnabled(onProject);
        detach->setToolTip(onProject ? QString() : Texts::textTheProjectListStaysInTheMainWindowChooseAPro());
    });
    window->setToolTipsVisible(true);

    QMenu* help = bar->addMenu(Texts::textHelp());
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(MText::sysLogs(), this, [] {
        const QString log = LogMan::app().logFileURL();
        if (!log.isEmpty())
            URL::open(log);
    });
    help->setToolTipsVisible(true);
    m_checkForUpdates = help->addAction(Texts::textCheckForUpdates());
    m_checkForUpdates->setObjectName(QStringLiteral("checkForUpdates"));
    bindOrHide(m_checkForUpdates, m_hooks.checkForUpdates);
    QAction* feedback = help->addAction(Texts::textFeedback());
    feedback->setObjectName(QStringLiteral("feedback"));
    bindOrHide(feedback, m_hooks.showFeedback);
    connect(help, &QMenu::aboutToShow, this, &MainWin::updateHelpActions);
    updateHelpActions();
    help->addSeparator();
    QAction* about = help->addAction(Texts::textAbout(), this, [this] {
        QMessageBox::about(this, Texts::textAbout(),
                           QStringLiteral("<b>%1</b> %2<br>%3")
                               .arg(VelkApp::appDisplayName().toHtmlEscaped(), VelkApp::appVersion().toHtmlEscaped())
                               .arg(VelkApp::buildNumber()));
    });
    about->setMenuRole(QAction::AboutRole);
}

void MainWin::updateHelpActions() {
    // Not built at all: marked once, at build time.
    if (!m_hooks.checkForUpdates)
        return;
    const QString reason = m_hooks.updateCheckUnavailable ? m_hooks.updateCheckUnavailable() : QString();
    m_checkForUpdates->setEnabled(reason.isEmpty());
    m_checkForUpdates->setToolTip(reason);
    m_checkForUpdates->setStatusTip(reason);
}

void MainWin::addEditTargetProvider(EditTargetProvider provider) {
    m_editProviders.append(std::move(provider));
    updateEditActions();
}

EditTarget MainWin::currentEditTarget() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this || qobject_cast<QMenu*>(focus) || qobject_cast<QMenuBar*>(focus))
        focus = m_editFocus;
    // A widget of a tab that has gone behind another is no target any more.
    if (focus && !focus->isVisible())
        focus = nullptr;
    EditTarget target = EditCommands::targetFor(focus, m_editProviders);
    // Where Ctrl+V adds the clipboard's files and addresses to the list, so
    // does Paste (a text field keeps its own).
    if (!target.paste && m_pasteLocations && m_pasteLocations->isEnabled() && !EditCommands::textFieldTarget(focus) &&
        clipboardHoldsLocations())
        target.paste = [window = QPointer<MainWin>(const_cast<MainWin*>(this))] {
            if (window)
                window->addClipboardLocations();
        };
    return target;
}

bool MainWin::projectListInFront() const {
    return m_tabs->currentWidget() == m_content;
}

const std::function<void()>& MainWin::commandOf(const EditTarget& target, EditCommand command) {
    switch (command) {
    case undo:
        return target.undo;
    case redo:
        return target.redo;
    case cut:
        return target.cut;
    case copy:
        return target.copy;
    case paste:
        return target.paste;
    case del:
        return target.del;
    case selectAll:
    case editCommandCount:
        break;
    }
    return target.selectAll;
}

void MainWin::updateEditActions() {
    const EditTarget target = currentEditTarget();
    for (int i = 0; i < editCommandCount; ++i)
        if (m_editActions[i]) {
            const bool possible = bool(commandOf(target, EditCommand(i)));
            m_editActions[i]->setEnabled(possible);
            m_editActions[i]->setToolTip(possible ? QString() : Texts::textNotPossibleWhereTheKeyboardFocusIsNow());
        }
}

void MainWin::runEditCommand(EditCommand command) {
    // Asked again now: the focus, the selection or the clipboard may have
    // changed since the menu was drawn.
    const EditTarget target = currentEditTarget();
    if (const auto& run = commandOf(target, command))
        run();
    updateEditActions();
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
    if (m_hooks.enableSearchField)
        m_hooks.enableSearchField();
    // Like the download bar: from another tab the list comes forward with the bar shown.
    if (showProjectList() && SettingsStore::read(SettingsKey::search_bar))
        return;
    SettingsStore::write(SettingsKey::search_bar, !SettingsStore::read(SettingsKey::search_bar));
}

bool MainWin::showProjectList() {
    if (m_tabs->currentWidget() == m_content)
        return false;
    m_tabs->setCurrentWidget(m_content);
    return true;
}

void MainWin::closeEvent(QCloseEvent* event) {
    LogMan::app().info(QStringLiteral("MainWin should close"));
    WindowFrameAutosave::save(this, kFrameName);
    if (m_quitting || ProgramQuit::hasBegun()) {
        event->accept();
        return;
    }
    // The program stays on in the tray. Without a tray icon a hidden (or
    // minimised, where the desktop shows no task bar) window could not come
    // back: the close then ends the program as it does without "Stay On".
    if (SettingsStore::read(SettingsKey::keeprunning_on_mainwin_close) && m_hooks.canHideToTray &&
        m_hooks.canHideToTray()) {
        if (SettingsStore::read(SettingsKey::stayon_first_close)) {
            m_shell.port().showAlert(QString(), Texts::textThisIsTheFirstTimeClose());
            SettingsStore::write(SettingsKey::stayon_first_close, false);
        }
        hide();
        event->ignore();
        return;
    }
    if (!mayBreakRuns()) {
        event->ignore();
        return;
    }
    if (m_hooks.recording && m_hooks.recording()) {
        // The window stays until the recording's file is finished.
        event->ignore();
        quitAfterRecordings();
        return;
    }
    for (const QString& key : m_tabs->pageKeys())
        if (QWidget* window = m_tabs->windowOf(key))
            window->close();
    event->accept();
    QMetaObject::invokeMethod(qApp, &ProgramQuit::begin, Qt::QueuedConnection);
}

bool MainWin::mayBreakRuns() {
    // Quitting would break a run or stop a recording: the user decides.
    QStringList broken;
    if (m_hooks.recording && m_hooks.recording())
        broken << Texts::textQuitWillStopTheRunningRecording();
    if (!m_shell.global().runningProjectMap.isEmpty())
        broken << Texts::textQuickWillBreakRunningApp();
    if (!broken.isEmpty() && !m_shell.port().confirmWarning(broken.join(QLatin1Char('\n')), Texts::textQuit()))
        return false;
    // Text a refused save holds is stored now, or kept with the program open, or discarded by the person.
    return TypedSaveQuestion::mayQuit();
}

void MainWin::requestQuit() {
    // A second Quit while the recordings finish asks nothing more.
    if (m_finishingRecordings || !mayBreakRuns())
        return;
    quitAfterRecordings();
}

void MainWin::quitAfterRecordings() {
    m_quitting = true;
    const auto quit = [window = QPointer<MainWin>(this)] {
        // This window's frame and the editors' pane widths are written
        // together when the windows are gone, not one wait for the disk each.
        SettingsWriteHold::hold();
        // The dialogs still open (a Quit from the tray reaches past them) are
        // rejected before the window goes: none is left without its answer.
        ProgramQuit::begin();
        if (window)
            window->close();
    };
    if (m_hooks.recording && m_hooks.recording() && m_hooks.finishRecordings) {
        m_finishingRecordings = true;
        m_hooks.finishRecordings(quit);
    } else
        quit();
}

void MainWin::setProjectArea(QWidget* area) {
    m_content->setProjectArea(area);
}

void MainWin::chooseAndAddMediaFiles() {
    MediaOpenDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<QUrl> chosen = dialog.chosen();
    if (chosen.isEmpty())
        return;
    showProjectList();
    m_shell.addFileProjects(collectImportableFiles(chosen, supportedImportContentTypes()));
}

void MainWin::bringToFront() {
    // Hidden to the tray, minimised, or only behind other windows.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWin::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_fullScreen)
        m_fullScreen->setText(isFullScreen() ? Texts::textExitFullScreen() : Texts::textEnterFullScreen());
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
    addLocations(urls);
}

void MainWin::addLocations(const QList<QUrl>& locations) {
    showProjectList();
    m_shell.addLocations(locations);
}

void MainWin::keyPressEvent(QKeyEvent* event) {
    // Every key a widget of this window leaves unused ends here, from
    // whatever tab is in front: Return opens the selected projects only from
    // the list itself, and never from a text field (its search bar's).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && projectListInFront() &&
        !EditCommands::textFieldTarget(QApplication::focusWidget())) {
        m_shell.doMainActionToSelectedProjects();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWin::pasteLocations() {
    // A text field keeps its own paste; one hidden behind another page
    // takes none.
    QWidget* focus = QApplication::focusWidget();
    if (focus && !focus->isVisible())
        focus = nullptr;
    if (const auto text = EditCommands::textFieldTarget(focus)) {
        if (text->paste)
            text->paste();
        return;
    }
    addClipboardLocations();
}

bool MainWin::addClipboardLocations() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return false;
    QList<QUrl> urls = data->urls();
    if (urls.isEmpty())
        urls = URL::locationsInText(data->text());
    if (urls.isEmpty())
        return false;
    // The list comes forward only for what it takes; files it cannot take
    // are named where the person pasted them.
    const bool taken = !collectImportableFiles(urls, supportedImportContentTypes()).isEmpty();
    if (taken)
        showProjectList();
    m_shell.addLocations(urls);
    return taken;
}
