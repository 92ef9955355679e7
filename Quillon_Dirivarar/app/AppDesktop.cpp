// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDesktop.h"

#include "app/AppExchange.h"
#include "app/AppPrefs.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "exchange/views/FeedBackWin.h"
#include "exchange/views/PrefSlackWin.h"
#include "models/views/WelcomeWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "prefpanes/views/PrefEmailWin.h"
#include "prefs/PrefPanes.h"
#include "projectlist/views/ProjectListView.h"
#include "recognizers/PocketsphinxModels.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shell/AppAnalytics.h"
#include "shell/DesktopEntry.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "shell/views/StatusBarItem.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/ProgramQuit.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"

#include "velkkit/URLExt.h"
#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>

namespace {

// The project list: Delete and Select All act on its rows, Paste adds the
// clipboard's files and web addresses; it has no undo and no copy of rows.
std::optional<EditTarget> projectListEditTarget(QWidget* focus, GlobalViewModel& global, QPointer<MainWin> window) {
    ProjectListView* list = nullptr;
    for (QWidget* w = focus; w && !list; w = w->parentWidget())
        list = qobject_cast<ProjectListView*>(w);
    if (!list || (focus != list->table() && !list->table()->isAncestorOf(focus)))
        return std::nullopt;
    EditTarget target;
    if (!global.selectedProjects().isEmpty())
        target.del = [&global] {
            if (const QList<RProject> chosen = global.selectedProjects(); !chosen.isEmpty())
                global.deleteProjects(chosen);
        };
    // Only where Ctrl+V would add something: files, or text holding
    // addresses or file locations (other text adds nothing).
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (window && data && (data->hasUrls() || !URL::locationsInText(data->text()).isEmpty()))
        target.paste = [window] {
            if (window)
                window->addClipboardLocations();
        };
    if (list->table()->model() && list->table()->model()->rowCount() > 0)
        target.selectAll = [table = QPointer<QTableView>(list->table())] {
            if (table)
                table->selectAll();
        };
    return target;
}

// Whether an editor's Ctrl+V would act on the clipboard's text (Edit ›
// Paste is enabled only then).
bool editorPastes() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && TaskEditorViewModel::pastesText(data->text());
}

// A transcript table: the editor's own undo, redo, copy, paste and delete of
// rows, as its keys do; rows are not cut.
std::optional<EditTarget> transcriptTableEditTarget(QWidget* focus) {
    SubtitleTableView* table = nullptr;
    for (QWidget* w = focus; w && !table; w = w->parentWidget())
        table = qobject_cast<SubtitleTableView*>(w);
    if (!table || !table->tableModel())
        return std::nullopt;
    TaskEditorViewModel& editor = table->tableModel()->editor();
    const QPointer<SubtitleTableView> guard(table);
    // Each command runs only while its table is still there.
    const auto on = [guard, &editor](void (TaskEditorViewModel::*command)()) {
        return [guard, &editor, command] {
            if (guard)
                (editor.*command)();
        };
    };
    EditTarget target;
    target.undo = on(&TaskEditorViewModel::undo);
    target.redo = on(&TaskEditorViewModel::redo);
    if (editorPastes())
        target.paste = on(&TaskEditorViewModel::pasteFromClipboard);
    if (!editor.selectedRows().isEmpty()) {
        target.copy = on(&TaskEditorViewModel::copySelectedRows);
        target.del = on(&TaskEditorViewModel::deleteRows);
    }
    target.selectAll = [guard] {
        if (guard)
            guard->selectAll();
    };
    return target;
}

// Elsewhere in an editor (a button of its bars, the speaker bar's Replace
// just pressed): the editor's undo history, as Ctrl+Z there takes it, and
// its paste of rows or files, as Ctrl+V there takes it.
std::optional<EditTarget> editorPageEditTarget(QWidget* focus) {
    ProjectEditorWin* page = nullptr;
    for (QWidget* w = focus; w && !page; w = w->parentWidget())
        page = qobject_cast<ProjectEditorWin*>(w);
    const QPointer<TaskEditorViewModel> editor(page ? page->session().taskEditor() : nullptr);
    if (!editor)
        return std::nullopt;
    EditTarget target;
    target.undo = [editor] {
        if (editor)
            editor->undo();
    };
    target.redo = [editor] {
        if (editor)
            editor->redo();
    };
    if (editorPastes())
        target.paste = [editor] {
            if (editor)
                editor->pasteFromClipboard();
        };
    return target;
}

} // namespace

AppDesktop::AppDesktop(ShellState& shell, NetworkAccess& network, AppExchange& exchange)
    : m_shell(shell), m_exchange(exchange), m_updates(network.manager(), VelkApp::appVersion()) {
    m_prefs = std::make_unique<AppPrefs>(shell, m_windows, m_updates, m_track, network.manager());
    m_windows.setFactory(MWinKit::Window::feedback,
                         [this] { return new FeedBackWin(m_exchange.feedback(), m_exchange.port()); });
    // The SMTP and Slack settings: a new window on each request, opened by
    // the automation and live output options.
    m_windows.setFactory(MWinKit::Window::emailSettings, [this] { return new PrefEmailWin(m_exchange.mail()); });
    m_windows.setFactory(MWinKit::Window::slackSettings, [this] { return new PrefSlackWin(m_exchange.slack()); });
    QObject::connect(&m_updates, &MUpdateViewModel::updateFound,
                     [this](const UpdateOffer& offer) { offerUpdate(offer, std::exchange(m_userCheck, false)); });
    QObject::connect(&m_updates, &MUpdateViewModel::upToDate, [this] {
        if (std::exchange(m_userCheck, false))
            m_shell.port().showAlert(QString(), Texts::textYouAreUpToDate());
    });
    QObject::connect(&m_updates, &MUpdateViewModel::checkFailed, [this](const QString& message) {
        if (std::exchange(m_userCheck, false))
            m_shell.port().showErrorAlert(message);
    });
}

AppDesktop::~AppDesktop() = default;

MainWin::Hooks AppDesktop::mainWindowHooks() {
    // Each hook opens a window the launch has a factory for (a desktop made
    // without one, as some tests make it, leaves the entry out). QuickCut's and the Live button's
    // hooks are the session's own (app/AppQuickCut, app/AppLiveEditor).
    MainWin::Hooks hooks;
    if (m_windows.knows(MWinKit::Window::preferences))
        hooks.showPreferences = [this] { m_prefs->open(); };
    if (m_windows.knows(MWinKit::Window::dictionary))
        hooks.showDictionary = [this] { m_windows.open(MWinKit::Window::dictionary); };
    if (m_windows.knows(MWinKit::Window::feedback))
        hooks.showFeedback = [this] { m_windows.open(MWinKit::Window::feedback); };
    hooks.checkForUpdates = [this] {
        m_userCheck = true;
        m_updates.usesPreReleaseFeed = false;
        m_updates.checkForUpdates();
    };
    hooks.updateCheckUnavailable = [this] {
        return m_updates.feedAddress() ? QString() : Texts::textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN();
    };
    hooks.canHideToTray = [this] { return m_tray && m_tray->isShown(); };
    hooks.track = [this](const QString& event) { m_track.track(event); };
    return hooks;
}

void AppDesktop::attach(MainWin& window) {
    m_window = &window;
    m_windows.setTabHost(window.tabHost());
    m_prefs->attach(window);
    window.addEditTargetProvider(
        [this](QWidget* focus) { return projectListEditTarget(focus, m_shell.global(), m_window); });
    window.addEditTargetProvider(transcriptTableEditTarget);
    window.addEditTargetProvider(editorPageEditTarget);
    StatusBarItem::Hooks hooks;
    hooks.showMainWindow = [this] { raiseMainWindow(); };
    if (m_windows.knows(MWinKit::Window::preferences))
        // The tray's Preferences opens the window on the live pane.
        hooks.showLivePreferences = [this] { m_prefs->open(PrefPaneId::live); };
    // The tray's live projects: each opens its tiny panel and starts it.
    if (m_openLiveProject)
        hooks.openLiveProject = m_openLiveProject;
    hooks.quit = [this] {
        if (m_window)
            m_window->requestQuit();
        else
            ProgramQuit::begin();
    };
    hooks.track = [this](const QString& event) { m_track.track(event); };
    m_tray = std::make_unique<StatusBarItem>(m_shell, QApplication::windowIcon(), std::move(hooks));
}

void AppDesktop::raiseMainWindow() {
    if (m_window)
        m_window->bringToFront();
}

void AppDesktop::setUpTracking() {
    const MTrack::SetupResult result =
        m_track.setup(VelkApp::containerDataPath(), VelkApp::isFirstStartupAtLaunch(), VelkApp::startupCount());
    m_crashedLastRun = result.crashedLastRun;
    // The crash report waits beside the windows: the person may be typing
    // into one of them by then, and keeps the keyboard there.
    if (result.crashedLastRun)
        QTimer::singleShot(6000, &m_windows, [this] { openAfterAlerts(MWinKit::Window::feedback, false); });
}

// The crash notice and the welcome come after what the launch is telling (a
// recording cut off, a file that could not be read, an emptied database):
// one window at a time, the alerts first.
void AppDesktop::openAfterAlerts(MWinKit::Window window, bool activate) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        if (activate)
            m_windows.open(window);
        else
            m_windows.openWithoutActivating(window);
        return;
    }
    const auto again = [this, window, activate] {
        QTimer::singleShot(0, &m_windows, [this, window, activate] { openAfterAlerts(window, activate); });
    };
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        QObject::connect(dialog, &QDialog::finished, &m_windows, again, Qt::SingleShotConnection);
    else
        QObject::connect(modal, &QObject::destroyed, &m_windows, again, Qt::SingleShotConnection);
}

void AppDesktop::startUpdateChecks() {
    m_updates.startAutoCheck();
}

void AppDesktop::offerUpdate(const UpdateOffer& offer, bool userCheck) {
    if (VelkAlert::isQuitting())
        return;
    auto* box = new QMessageBox(QMessageBox::Information, Texts::textUpdateAvailable(),
                                Texts::textUpdateAvailable() + QStringLiteral(": ") + VelkApp::appDisplayName() +
                                    QLatin1Char(' ') + offer.version,
                                QMessageBox::Close, m_window);
    QPushButton* open = offer.link ? box->addButton(Texts::textOpenDownloadPage(), QMessageBox::AcceptRole) : nullptr;
    const auto answered = [box, open, link = offer.link] {
        if (open && box->clickedButton() == open)
            MacOSKit::openURL(link->toString(QUrl::FullyEncoded));
    };
    if (userCheck) {
        box->exec();
        answered();
        delete box;
        return;
    }
    // The check at launch: nobody asked at this moment.
    QObject::connect(box, &QDialog::finished, box, answered);
    MacOSKit::askUnasked(box);
}

void AppDesktop::installDesktopEntry() {
    QFile icon(QStringLiteral(":/icons/quillon.svg"));
    if (!icon.open(QIODevice::ReadOnly))
        return;
    DesktopEntry::Entry entry;
    entry.id = QString::fromLatin1(BuildInfo::bundleId);
    entry.name = VelkApp::appDisplayName();
    entry.comment = QStringLiteral("Turn speech in audio and video into timed transcripts and subtitles");
    entry.executable = QCoreApplication::applicationFilePath();
    entry.iconSvg = icon.readAll();
    const auto result =
        DesktopEntry::install(entry, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (!result.ok)
        LogMan::app().warn(QStringLiteral("desktop entry not installed: ") + result.error);
    else if (!result.written.isEmpty())
        LogMan::app().info(QStringLiteral("desktop entry installed: ") + result.written.join(QStringLiteral(", ")));
}

void AppDesktop::offerWelcome(ModelConfViewModel& catalogue, GlobalViewModel& global, bool firstRun) {
    m_windows.setFactory(MWinKit::Window::welcome, [this, &catalogue, &global] {
        // The system recognizer needs no download: offered when its English
        // model is installed.
        const QString english = QStringLiteral("en_US");
        const bool recognizer = PocketsphinxModels().model(english).has_value();
        return new WelcomeWin(
            catalogue, global, [this](const QString& event) { m_track.track(event); },
            recognizer ? std::optional<QString>(english) : std::nullopt);
    });
    if (firstRun)
        // After the alerts of the start (an emptied database, a read-only
        // data folder): it would cover them and their OK.
        QTimer::singleShot(100, &m_windows, [this] { openAfterAlerts(MWinKit::Window::welcome); });
}

void AppDesktop::sendLaunchPing() {
    AppAnalytics::LaunchFacts facts;
    facts.device = SettingsStore::read(SettingsKey::deviceUuid);
    facts.version = VelkApp::appVersion();
    facts.directBuild = VelkApp::releaseChannel() == ReleaseChannel::webShop;
    facts.isFirst = VelkApp::isFirstStartupAtLaunch();
    AppAnalytics::sendLaunchPing(facts);
}

void AppDesktop::endSession() {
    m_track.endSession();
}
