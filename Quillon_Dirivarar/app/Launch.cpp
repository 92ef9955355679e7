// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Launch.h"

#include "access/FilePermissionFixWin.h"
#include "access/FilePermissionManager.h"
#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "app/AppExchange.h"
#include "app/AppModels.h"
#include "app/AppPipeline.h"
#include "app/AppPlayer.h"
#include "app/AppServices.h"
#include "app/AppShell.h"
#include "app/AppWork.h"
#include "app/CommandLine.h"
#include "data/ProjectDBHelper.h"
#include "models/ModelDBHelper.h"
#include "models/views/ModelEngineSelectorView.h"
#include "platform/bundle/Bundle.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/InterfaceLanguageLaunch.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsLaunch.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "shared/ui/UiColors.h"
#include "shell/DoneSound.h"
#include "shell/GlobalShortcuts.h"
#include "shell/LaunchSteps.h"
#include "shell/ShellState.h"
#include "shell/SingleInstance.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "velkkit/Colours.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>

namespace {

void describeBundle() {
    Bundle::setMainInfo({
        {QStringLiteral("CFBundleIdentifier"), QString::fromLatin1(BuildInfo::bundleId)},
        {QStringLiteral("CFBundleShortVersionString"), QString::fromLatin1(BuildInfo::version)},
        {QStringLiteral("CFBundleVersion"), QString::fromLatin1(BuildInfo::buildNumber)},
        {QStringLiteral("CFBundleDisplayName"), QString::fromLatin1(BuildInfo::displayName)},
    });
    // Installed builds ship their resources in share/quillon next to bin/.
    const QDir binDir(QCoreApplication::applicationDirPath());
    const QString installed = binDir.absoluteFilePath(QStringLiteral("../share/quillon"));
    Bundle::setResourcesPath(QDir(installed).exists() ? QDir::cleanPath(installed) : binDir.absolutePath());
}

void createDataFolders() {
    for (const QString& folder : {VelkApp::documentsURL(), VelkApp::cachesURL(), VelkApp::projectsFolder(),
                                  VelkApp::tasksFolder(), VelkApp::logsURL()})
        QDir().mkpath(folder);
}

// Files and web addresses of the command line, as locations to collect.
QList<QUrl> locationsOf(const CommandLine::OpenRequest& request) {
    QList<QUrl> locations;
    for (const QString& file : request.files)
        locations.append(QUrl::fromLocalFile(file));
    locations.append(request.webAddresses);
    return locations;
}

QStringList itemsOf(const CommandLine::OpenRequest& request) {
    QStringList items = request.files;
    for (const QUrl& address : request.webAddresses)
        items.append(address.toString(QUrl::FullyEncoded));
    return items;
}

// Tells the user why the launch ends, and keeps the program until the alert
// is closed: a launch never ends without a word.
int endWithAlert(QApplication& app, const QString& message) {
    if (!message.isEmpty())
        MErr::report(message, std::nullopt, true);
    QApplication::setQuitOnLastWindowClosed(true);
    app.exec();
    return 1;
}

// Open requests that arrive before the project list exists wait; from then
// on they are added at once.
class OpenRequests {
public:
    void open(const QList<QUrl>& locations) {
        if (locations.isEmpty())
            return;
        QStringList shown;
        for (const QUrl& url : locations)
            shown.append(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
        LogMan::app().info(QStringLiteral("Init from urls: [") + shown.join(QStringLiteral(", ")) + QLatin1Char(']'));
        if (m_shell)
            m_shell->addLocations(locations);
        else
            m_waiting.append(locations);
    }
    // The launch has the list: the waiting requests are added, once.
    void deliverTo(ShellState& shell) {
        m_shell = &shell;
        const QList<QUrl> waiting = std::exchange(m_waiting, {});
        if (!waiting.isEmpty())
            shell.addLocations(waiting);
    }

private:
    ShellState* m_shell = nullptr;
    QList<QUrl> m_waiting;
};

} // namespace

int runApplication(int argc, char** argv) {
    if (const auto exitCode = CommandLine::answerWithoutDisplay(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(BuildInfo::displayName));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildInfo::version));
    QApplication::setDesktopFileName(QString::fromLatin1(BuildInfo::bundleId));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QString::fromLatin1(BuildInfo::bundleId), QIcon(QStringLiteral(":/icons/quillon.svg"))));
    const auto request = CommandLine::openRequest(QApplication::arguments());
    if (!request)
        return CommandLine::usageExitCode;

    // One program per user: a later launch hands its request over and ends.
    const QString instanceName = SingleInstance::defaultServerName();
    if (request->quit)
        return SingleInstance::askToQuit(instanceName) ? 0 : 1;
    if (SingleInstance::handOver(instanceName, itemsOf(*request)))
        return 0;

    // All long work runs here. Made before the services that are handed its
    // runner, and shut down at quit while they still exist; gone before the
    // application object.
    AppWork work;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&work] {
        QApplication::closeAllWindows();
        work.shutDown();
    });

    describeBundle();
    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);
    // Before anything reads a text: each keeps the language of its first read.
    InterfaceLanguageLaunch::install(QLocale::system().uiLanguages());
    createDataFolders();
    const bool firstRun = LaunchSteps::isFirstRun();
    LaunchSteps::applyFirstRunSettings(VelkApp::isArm64());
    // The seeded projects' media, from the resources into the asset folder;
    // one that is missing only fails its own project later.
    ProjectDBHelper::copySeedMediaFiles();
    // The one manager every HTTP client borrows, made before any of them; its
    // disk cache stays in the folder the picture cache has always used.
    NetworkAccess network(QDir(VelkApp::cachesURL()).filePath(QStringLiteral("images")));
    const QLocale system = QLocale::system();
    const QString systemLanguage =
        system.language() == QLocale::C ? QString() : QLocale::languageToCode(system.language());
    SettingsLaunch::apply(systemLanguage);
    // Every window takes the colours of the chosen scheme (not the desktop's),
    // the same colours the themed parts of the views draw with.
    const auto applyColorScheme = [] { QApplication::setPalette(UiColors::palette(isLightColorScheme())); };
    applyColorScheme();
    UiColors::onThemeChanged(&app, applyColorScheme);
    AppServices services;
    // The players, once the application object and the settings exist.
    AppPlayer player;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&player] { player.stopForQuit(); });
    LogMan::app().info(QStringLiteral("%1 %2 (%3) started, launch %4")
                           .arg(VelkApp::appDisplayName(), VelkApp::appVersion())
                           .arg(VelkApp::buildNumber())
                           .arg(VelkApp::startupCount()));
    LogMan::app().info(QStringLiteral("Data folder: %1").arg(VelkApp::containerDataPath()));

    // The database: guard, upgrades and seeds, launch repair, demo projects.
    DBStartup::Contributions contributions;
    contributions.steps = ModelDBHelper::launchSteps();
    // The demo projects of a first launch get their audio once the pipeline exists.
    QStringList demoProjects;
    contributions.prepareDemoProjects = [&demoProjects](const QStringList& ids) { demoProjects = ids; };
    const auto database = LaunchSteps::prepareDatabase(services.database, contributions, VelkApp::buildNumber());
    if (!database.ready()) {
        work.shutDown();
        return endWithAlert(app, database.message);
    }

    // Requests of later launches; they wait until the project list exists.
    OpenRequests openRequests;
    SingleInstance instance(instanceName);
    QObject::connect(&instance, &SingleInstance::openRequested,
                     [&openRequests](const QList<QUrl>& locations) { openRequests.open(locations); });
    QObject::connect(&instance, &SingleInstance::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    instance.listen();

    // The project list and the run queue, lent the services and the work runner.
    AppPipeline pipeline(services, work.runner(), network);
    pipeline.prepareDemoProjects(demoProjects);
    // Notifications, Slack, e-mail and the watched diarization folder.
    AppExchange exchange(network, work.runner(), services, pipeline);
    // The model list, made once; its file check runs later in the launch.
    AppModels models(pipeline.global(), network, work.runner());
    AppShellPort shellPort(services);
    ShellState shell(pipeline.global(), shellPort);
    // A click on a project's notification opens that project.
    QObject::connect(&exchange.notifications(), &DesktopNotifications::activated, &shell,
                     &ShellState::openProjectFromNotification);
    pipeline.port().onRateRequest = [&shell] { shell.scheduleRateRequest(); };
    DoneSound doneSound;
    pipeline.port().onDoneSound = [&doneSound] { doneSound.play(); };
    shell.restoreLastOpenedProject();
    LogMan::app().info(QStringLiteral("the LLM registry, the text kits and the project-group registry are not built "
                                      "yet; their launch steps wait"));

    if (SettingsStore::read(SettingsKey::plugin_downloader_save_folder).isEmpty()) {
        SettingsStore::write(SettingsKey::plugin_downloader_save_folder, VelkApp::downloadsURL());
        LogMan::download().info(QStringLiteral("✅ init downloader save folder to: ") + VelkApp::downloadsURL());
    }

    // The window opener, tray icon, analytics, update checks and desktop entry.
    AppDesktop desktop(shell, network, exchange);
    MainWin window(shell, desktop.mainWindowHooks());
    auto* projectArea = new ProjectArea(shell, pipeline.groups(), [&window] { window.chooseAndAddMediaFiles(); });
    projectArea->optionsColumn()->setOptionsFactory([&pipeline, &models](const QString& projectId, QWidget* parent) {
        ModelEngineSelectorView::Options options;
        options.pickers = &models.pickers;
        return new ModelEngineSelectorView(projectId, pipeline.global(), options, parent);
    });
    window.setProjectArea(projectArea);
    shellPort.setMainWindow(&window);
    shellPort.setPageOpener([&window](const QString& projectId, const QString& title, bool ownWindow) {
        window.openProjectPage(projectId, title);
        if (ownWindow)
            window.tabHost()->detachPage(projectId);
    });
    // The project editors, as pages of the main window's tab host.
    AppEditorWin editors(services.fileBook, player, pipeline.global(), window.tabHost());
    shellPort.setEditorOpener([&editors, &window](const RProject& project, const RTask& task, bool ownWindow) {
        editors.open(project, task, ownWindow, QSizeF(window.size()));
    });
    window.show();
    window.raise();
    window.activateWindow();
    desktop.attach(window);
    desktop.setUpTracking();
    desktop.installDesktopEntry();
    // The welcome window, opened by itself on the first run.
    desktop.offerWelcome(models.modelList, pipeline.global(), firstRun);

    // What the command line named, and what arrived meanwhile.
    openRequests.open(locationsOf(*request));
    openRequests.deliverTo(shell);
    LogMan::app().info(QStringLiteral("current running ") + VelkApp::appDisplayName());

    LaunchSteps::reconcileLaunchSettings(VelkApp::isArm64());
    if (SettingsStore::read(SettingsKey::auto_wav_monitor_active))
        exchange.wavMonitor().startAutoWavFolderMonitor(true);
    const QList<FixFileItem> unwritable =
        FilePermissionManager(services.filePermissions, services.fileBook).checkWatchedFolders();
    if (!unwritable.isEmpty())
        FilePermissionFixWin::showOver(unwritable, services.filePermissions, services.fileBook);
    LaunchSteps::seedLaunchDefaults(systemLanguage);
    // Downloaded models whose file is gone are reset; the files are looked at on a worker.
    models.modelList.verifyModelFiles();
    // The two global shortcuts, where the desktop portal offers them.
    GlobalShortcuts shortcuts;
    shortcuts.setAction(QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode),
                        [&shell] { shell.toggleRecWinModeShortcut(); });
    shortcuts.setAction(QString::fromLatin1(GlobalShortcuts::kToggleRecording),
                        [&shell] { shell.toggleRecordStartOrStopShortcut(); });
    shortcuts.registerShortcuts();
    LaunchSteps::migrateSpeakerSeparator();
    if (firstRun)
        LaunchSteps::finishFirstRun();
    desktop.startUpdateChecks();
    desktop.sendLaunchPing();

    const int exitCode = app.exec();
    work.shutDown();
    desktop.endSession();
    LogMan::app().info(QStringLiteral("applicationWillTerminate"));
    return exitCode;
}
