// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppSession.h"
#include "app/LeftOutRows.h"
#include "shared/ui/Notices.h"

#include "access/FilePermissionFixWin.h"
#include "access/FilePermissionManager.h"
#include "app/AppBatchExport.h"
#include "app/AppBatchModel.h"
#include "app/AppDesktop.h"
#include "app/AppDiarization.h"
#include "app/AppDictionaryViews.h"
#include "app/AppDocModes.h"
#include "app/AppDownloadViews.h"
#include "app/AppEditorWin.h"
#include "app/AppExchange.h"
#include "app/AppKits.h"
#include "app/AppLLM.h"
#include "app/AppLiveEditor.h"
#include "app/AppLiveOptions.h"
#include "app/AppModels.h"
#include "app/AppPipeline.h"
#include "app/AppPlayer.h"
#include "app/AppPlayerControls.h"
#include "app/AppPrefs.h"
#include "app/AppPresetViews.h"
#include "app/AppQuickCut.h"
#include "app/AppQuickPreview.h"
#include "app/AppRealtime.h"
#include "app/AppRecordFiles.h"
#include "app/AppRecordMonitor.h"
#include "app/AppRecording.h"
#include "app/AppSearch.h"
#include "app/AppServices.h"
#include "app/AppShell.h"
#include "app/AppSpeech.h"
#include "app/AppSubtitleStyles.h"
#include "app/AppTemplateExports.h"
#include "app/AppTranslation.h"
#include "app/AppTranslationPanes.h"
#include "app/AppWatch.h"
#include "app/AppWork.h"
#include "app/CrashRecovery.h"
#include "batch/views/BatchSetModelView.h"
#include "data/MDBHelper.h"
#include "data/ProjectDBHelper.h"
#include "data/RProject.h"
#include "data/RProjectPreset.h"
#include "data/RSubtitle.h"
#include "dict/DictDBHelper.h"
#include "download/URLProjects.h"
#include "download/UniTexts.h"
#include "download/UniYT.h"
#include "download/views/DownloadBarView.h"
#include "media/MediaKit.h"
#include "models/ModelDBHelper.h"
#include "models/views/ModelEngineSelectorView.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/app/GuardedApplication.h"
#include "platform/bundle/Bundle.h"
#include "platform/keychain/Keychain.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/UnreadableRows.h"
#include "platform/settings/SettingsFile.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/SettingsWriteHold.h"
#include "platform/settings/UnreadableFiles.h"
#include "prefs/PrefPanes.h"
#include "projectlist/TaskExportCommands.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordingRecovery.h"
#include "recording/views/StreamControlHost.h"
#include "recording/views/StreamControlServices.h"
#include "recording/views/StreamEditorHooks.h"
#include "recording/views/StreamOptionsRows.h"
#include "recording/views/StreamTinyView.h"
#include "search/SearchViewModel.h"
#include "settings/InterfaceLanguageLaunch.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsLaunch.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "shared/OutputTarget.h"
#include "shared/StoreFailure.h"
#include "shared/TypedSave.h"
#include "shared/ui/ButtonNames.h"
#include "shared/ui/CellWidgetAccess.h"
#include "shared/ui/ChoiceWheel.h"
#include "shared/ui/EncodingChoiceDialog.h"
#include "shared/ui/FieldStarts.h"
#include "shared/ui/MenuArrowStyle.h"
#include "shared/ui/PasteGate.h"
#include "shared/ui/TypedSaveQuestion.h"
#include "shared/ui/UiColors.h"
#include "shared/ui/WindowRoles.h"
#include "shell/DoneSound.h"
#include "shell/GlobalShortcuts.h"
#include "shell/LaunchSteps.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "tools/JsDBHelper.h"
#include "tools/TemplateDBHelper.h"
#include "velkkit/Colours.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/FloatingWindows.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/ProgramQuit.h"
#include "velkkit/StringExt.h"
#include "velkkit/TextCatalogue.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"
#include "watch/views/PopupMonitorConfView.h"

#include <QSystemTrayIcon>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimer>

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
        VelkApp::makePath(folder);
}

} // namespace

// What the session holds that no other part reaches.
struct AppSession::Parts {
    DoneSound doneSound;
    GlobalShortcuts shortcuts;
    std::unique_ptr<AppQuickCut> quickCut;
};

AppSession::AppSession() : m_work(std::make_unique<AppWork>()) {
    ProgramQuit::reset();
    // However the event loop ends, the windows close and the long work stops
    // while the services it reports to still exist.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { closeWindowsAndShutDown(); });
    // Every quit, also one asked for inside an alert of the launch or by the
    // desktop session, ends the program: no window can refuse it. Watched
    // after the connection above, so the windows close with their settings held.
    ProgramQuit::watch();
    // A write to the program's own store that fails (a full disk, a data
    // folder that cannot be written) ends only the action that wrote: the
    // person reads what was not kept, once, and the program stays.
    // Text a refused save holds is not dropped with its editor: the person is
    // asked. A session before this one (tests make one after another) left none.
    TypedSave::discardAll();
    TypedSaveQuestion::install();
    GuardedApplication::setHandler([](const std::exception& error) {
        const auto* store = dynamic_cast<const ObjectStoreError*>(&error);
        if (!store)
            return false;
        StoreFailure::tell(*store);
        return true;
    });
}

void AppSession::closeWindowsAndShutDown() {
    // The closing windows remember their frames and pane widths one after
    // the other; they reach the settings file together, once the session is
    // gone, not with a wait for the disk each.
    SettingsWriteHold::hold();
    QApplication::closeAllWindows();
    shutDown();
}

AppSession::~AppSession() {
    shutDown();
    // The quit asked about what still waited; nothing is left to store it.
    TypedSave::setLeftWaiting({});
    TypedSave::discardAll();
    OutputTarget::setKnownMedia({});
    MacOSKit::setProposalCheck({});
    if (m_desktop && m_built) {
        m_desktop->endSession();
        CrashRecovery::forgetOpenEditors();
    }
    // The editors and the window go before the models their pages show;
    // translation before them both, its runs stopped.
    m_downloadViews.reset();
    m_urlProjects.reset();
    if (m_recording)
        m_recording->setLiveTranslation(nullptr);
    m_translation.reset();
    StreamEditorHooks::sidebarPanel = {};
    StreamEditorHooks::livePanel = {};
    StreamEditorHooks::toolbarStateItem = {};
    detachRecordingFiles();
    // The rows' hooks may hold the windows and services going now.
    StreamOptionsRows::monitorSection = {};
    StreamOptionsRows::realtimeSettingsButton = {};
    StreamOptionsRows::appPicker = {};
    StreamOptionsRows::windowPicker = {};
    StreamOptionsRows::processPicker = {};
    StreamEditorHooks::tinyView = {};
    NetworkAccess::lendToSockets(nullptr);
    m_liveEditor.reset();
    m_editors.reset();
    m_window.reset();
    SettingsWriteHold::release();
}

bool AppSession::prepare() {
    // A settings change the file refuses is told once; it holds for this run.
    SettingsFile::setWriteFailureNotice([](const QString& path) {
        MErr::report(Texts::textQuillonsSettingsCannotBeSavedTo1SoTheChanges().arg(QDir::toNativeSeparators(path)),
                     std::nullopt, true);
    });
    describeBundle();
    m_floating = std::make_unique<FloatingWindows>();
    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);
    // Before anything reads a text: each keeps the language of its first read.
    const QString language = InterfaceLanguageLaunch::install(QLocale::system().uiLanguages());
    UniTexts::catalogue().useLanguage(language);
    LogMan::app().info(QStringLiteral("interface language in force: %1").arg(language));
    // A button drawn as a symbol alone is named for a screen reader by its
    // tooltip; a menu button's arrow keeps clear of its text.
    ButtonNames::follow();
    // Every message box shows the icon of what it is, as the kit's alerts do.
    VelkAlert::followMessageBoxes();
    // The keyboard comes back where the person left it once an alert or a
    // question over it closes.
    MacOSKit::followKeyboard();
    // The controls that tables show in their cells are in the tree too.
    CellWidgetAccess::follow();
    // A field shows a stored text from its start.
    FieldStarts::follow();
    // No paste or drop makes a line a text box cannot lay out without delay.
    PasteGate::follow();
    // The wheel scrolls a panel past its choices rather than change them.
    ChoiceWheel::follow();
    // Windows made of plain widgets are frames with their titles there.
    WindowRoles::follow();
    // Toasts and saved notes are notifications a screen reader announces.
    Notices::follow();
    MenuArrowStyle::install();
    createDataFolders();
    // A keyring that stops answering is told of, beside the windows: the keys
    // it holds are not read meanwhile.
    Keychain::setNoAnswerNotice([] {
        LogMan::app().error(QStringLiteral("the keyring (Secret Service) does not answer"));
        MacOSKit::showError(Texts::textTheKeyringDoesNotAnswerSavedKeysOfTheTransla());
    });
    // No writer writes over a project's media, whichever project it writes
    // for, nor over the subtitle file a project was read from unasked.
    OutputTarget::setKnownMedia([] {
        QList<OutputTarget::KnownMedia> known;
        try {
            for (const RProject& project : ObjectStore::objects<RProject>()) {
                for (const QString& path : project.mediaFiles())
                    known.append({path, project.fileName});
                if (const auto source = project.subtitleSourceFile())
                    known.append({*source, project.fileName, true});
            }
        } catch (const ObjectStoreError&) {
            // A store that cannot be read names no media; the writer's own
            // media are still checked.
        }
        return known;
    });
    MacOSKit::setProposalCheck(OutputTarget::avoidingKnownMedia);
    // Settings gone or unreadable beside a database that holds the person's
    // data: no first start again (its demo projects, its welcome).
    const bool settingsLost = LaunchSteps::keepDataOfLostSettings(MDBHelper::databaseFilePath());
    m_firstRun = LaunchSteps::isFirstRun();
    LaunchSteps::applyFirstRunSettings(VelkApp::isArm64());
    // The seeded projects' media, from the resources into the asset folder;
    // one that is missing only fails its own project later.
    ProjectDBHelper::copySeedMediaFiles();
    // The one manager every HTTP client borrows, made before any of them; its
    // disk cache stays in the folder the picture cache has always used.
    m_network = std::make_unique<NetworkAccess>(QDir(VelkApp::cachesURL()).filePath(QStringLiteral("images")));
    // The realtime service's sockets ask through it where a refused upgrade was sent.
    NetworkAccess::lendToSockets(&m_network->manager());
    const QLocale system = QLocale::system();
    m_systemLanguage = system.language() == QLocale::C ? QString() : QLocale::languageToCode(system.language());
    SettingsLaunch::apply(m_systemLanguage);
    // Every window takes the colours of the chosen scheme (not the desktop's),
    // the same colours the themed parts of the views draw with.
    const auto applyColorScheme = [] { QApplication::setPalette(UiColors::palette(isLightColorScheme())); };
    applyColorScheme();
    UiColors::onThemeChanged(qApp, applyColorScheme);
    m_services = std::make_unique<AppServices>();
    // The players, once the application object and the settings exist.
    m_player = std::make_unique<AppPlayer>();
    LogMan::app().info(QStringLiteral("%1 %2 (%3) started, launch %4")
                           .arg(VelkApp::appDisplayName(), VelkApp::appVersion())
                           .arg(VelkApp::buildNumber())
                           .arg(VelkApp::startupCount()));
    LogMan::app().info(QStringLiteral("Data folder: %1").arg(VelkApp::containerDataPath()));
    // A write refused for a common reason is told in the person's words; the
    // system's own text stays in the log.
    FileWrite::setReasonLog([](const QString& reason) { LogMan::app().info(reason); });

    // The database: guard, upgrades and seeds, launch repair, demo projects.
    DBStartup::Contributions contributions;
    contributions.steps = ModelDBHelper::launchSteps();
    contributions.steps.insert(QStringLiteral("initBuiltInTemplates"), TemplateDBHelper::initBuiltInTemplates);
    contributions.steps.insert(QStringLiteral("initBuiltInProcessors"), [] { JsDBHelper::initBuiltInProcessors(); });
    contributions.steps.insert(QStringLiteral("insertDemoDicts"), DictDBHelper::insertDemoDicts);
    // Recordings a killed run left unfinished are kept; the user is told once
    // the window shows.
    contributions.steps.insert(QStringLiteral("recoverInterruptedRecordings"),
                               [this] { m_recoveredRecordings = RecordingRecovery::recoverInterruptedRecordings(); });
    // The demo projects of a first launch get their audio when one is opened
    // (its main action prepares it as any project added and not yet prepared),
    // not at the launch: three extractions nobody asked for yet. Their media's
    // length is only read, beside the launch, so the list shows each duration.
    contributions.prepareDemoProjects = [this](const QStringList& projectIds) { m_demoProjects = projectIds; };
    // A stored row this version cannot read is left out of every read and
    // named (a preset or a project on screen too); the launch goes on.
    LeftOutRows::tellWhileAlive(qApp);
    const auto database = LaunchSteps::prepareDatabase(m_services->database, contributions, VelkApp::buildNumber());
    if (!database.ready()) {
        m_stopReason = database.message;
        shutDown();
        return false;
    }
    if (database.emptied) {
        m_firstRun = true;
        MErr::report(database.message, std::nullopt, true);
    }
    // A preset or a project that the lists' own queries pass over for a kind
    // this version does not know (a project type, a state) is named as well.
    ObjectStore::noteUnreadableRows<RProjectPreset>(
        Query().where(QStringLiteral("state"), Query::Op::ne, PresetState::deleted));
    ObjectStore::noteUnreadableRows<RProject>(
        Query().where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted));
    // So is a record of any other kind (a group, a watched folder, a
    // template, a role...); rows are named when their editor opens.
    MDBHelper::noteUnreadableRows({QLatin1String(RProjectPreset::recordClassName),
                                   QLatin1String(RProject::recordClassName),
                                   QLatin1String(RSubtitle::recordClassName)});
    // What a crash cut off, read before anything can begin again: the
    // batches over projects, and the editors that were open.
    BatchJournal::setFolder(QDir(VelkApp::containerDataPath()).filePath(QStringLiteral("batches")));
    m_cutBatches = CrashRecovery::withCutDownloads(CrashRecovery::withRecordsDone(BatchJournal::takeLeftBehind()),
                                                   ProjectDBHelper::downloadsCutOff());
    m_editorsAtCrash = CrashRecovery::takeOpenEditors();
    // Room for the ends of runs and recordings, should the disk fill.
    StoreFailure::keepRoomForEndings();
    // The database, its log and its folder replaced, moved or removed while
    // the program runs: told at once, and nothing written over what is there.
    m_storeWatch = std::make_unique<QObject>();
    StoreFailure::watchOpenedFiles(m_storeWatch.get());
    // A data folder that takes no file (mounted read-only) opened for
    // reading: said at the start, before anything is edited for nothing.
    if (const QString data = VelkApp::containerDataPath(); !StoreFailure::folderTakesWrites(data))
        MErr::report(Texts::textQuillonsDataFolderCannotBeWrittenSoNoChangeW().arg(QDir::toNativeSeparators(data)),
                     std::nullopt, true);
    // What the launch could not read (the settings file, stored lists) was
    // moved aside untouched: named in one notice, as is settings found gone.
    if (const QString notice = LaunchSteps::unreadableFilesNotice(UnreadableFiles::take(), settingsLost);
        !notice.isEmpty())
        MErr::report(notice, std::nullopt, true);
    return true;
}

void AppSession::build(bool showWindow) {
    // The project list and the run queue, lent the services and the work runner.
    m_pipeline = std::make_unique<AppPipeline>(*m_services, m_work->runner(), *m_network);
    m_pipeline->global().readMediaLengths(m_demoProjects);
    // Notifications, Slack, e-mail and the watched diarization folder.
    m_exchange = std::make_unique<AppExchange>(*m_network, m_work->runner(), *m_services, *m_pipeline);
    // Watched folders: new media of a running folder become projects with its preset.
    m_watch = std::make_unique<AppWatch>(m_services->fileBook, m_pipeline->global(), *m_exchange);
    // The model list, made once; its file check runs later in the launch.
    m_models = std::make_unique<AppModels>(m_pipeline->global(), *m_network, m_work->runner());
    m_shellPort = std::make_unique<AppShellPort>(*m_services);
    // Web addresses (drops, open events, a second launch) become URL
    // projects, and a URL project's main action starts or queues its turn.
    ShellHooks shellHooks;
    shellHooks.addURLProjects = [this](const QList<QUrl>& addresses) {
        if (m_urlProjects && !ProgramQuit::hasBegun())
            m_urlProjects->addURLProjects(addresses);
    };
    shellHooks.startURLProjectDownload = [this](const RProject& project) {
        if (m_urlProjects)
            m_urlProjects->startOrQueueURLProject(project);
    };
    // An added folder's group is made and chosen by the groups' own model:
    // placed before the others and shown in the sidebar at once, and the
    // list then shows its projects.
    shellHooks.createGroup = [this](const QString& name) {
        ProjectGroupViewModel& groups = m_pipeline->groups();
        RProjectGroup group = groups.addGroup();
        group.groupName = name;
        group.editMode = false;
        ObjectStore::write([&](WriteTxn& t) { t.update(group); });
        groups.reloadGroups();
        return group;
    };
    shellHooks.selectGroup = [this](const RProjectGroup& group) {
        ProjectGroupViewModel& groups = m_pipeline->groups();
        groups.reloadGroups();
        groups.selectGroup(groups.group(group.groupId));
        groups.viewLocalSelectedGroup = groups.group(group.groupId);
        emit groups.changed();
    };
    // The preview subtitles of every open editor, after a style change.
    shellHooks.refreshPreviewSubtitles = [](bool) { refreshPreviewSubtitlesInEditorWindows(); };
    // The global shortcuts act on the open live windows, or open the stored live project.
    shellHooks.switchLiveWindowMode = [this] { return m_liveEditor && m_liveEditor->switchFirstWindowMode(); };
    shellHooks.toggleLiveWindowRecording = [this] {
        return m_liveEditor && m_liveEditor->toggleFirstWindowRecording();
    };
    shellHooks.openLiveProjectWindow = [this](const RProject& project, bool tiny, bool startRecording) {
        if (!m_liveEditor)
            return;
        AppLiveEditor::OpenRequest request;
        request.tiny = tiny;
        request.startRecording = startRecording;
        m_liveEditor->open(project, request);
    };
    m_shell = std::make_unique<ShellState>(m_pipeline->global(), *m_shellPort, std::move(shellHooks));
    m_parts = std::make_unique<Parts>();
    ShellState& shell = *m_shell;
    // A click on a project's notification opens that project.
    QObject::connect(&m_exchange->notifications(), &DesktopNotifications::activated, &shell,
                     &ShellState::openProjectFromNotification);
    m_pipeline->port().onRateRequest = [&shell] { shell.scheduleRateRequest(); };
    m_pipeline->port().onDoneSound = [this] { m_parts->doneSound.play(); };
    shell.restoreLastOpenedProject();

    if (SettingsStore::read(SettingsKey::plugin_downloader_save_folder).isEmpty()) {
        SettingsStore::write(SettingsKey::plugin_downloader_save_folder, VelkApp::downloadsURL());
        LogMan::download().info(QStringLiteral("✅ init downloader save folder to: ") + VelkApp::downloadsURL());
    }
    // The download log tells which yt-dlp the downloader runs ("--version", in
    // the background). Asked a few seconds after the start, so its Python start
    // does not take a core from the first paint.
    QTimer::singleShot(std::chrono::seconds(3), QCoreApplication::instance(),
                       [] { OnlineMedia::UniYT::warmUpYTDLP(QCoreApplication::instance()); });

    // The window opener, tray icon, analytics, update checks and desktop entry.
    m_desktop = std::make_unique<AppDesktop>(shell, *m_network, *m_exchange);
    m_desktop->prefs().setGlobalShortcuts(m_parts->shortcuts);
    // The recording sessions, once the usage record exists.
    m_recording = std::make_unique<AppRecording>(m_pipeline->global(), m_desktop->track(), m_work->runner());
    m_recording->monitor().attach(*m_exchange, [this] { m_parts->doneSound.play(); });
    AppRecordMonitor::installSection([this](StreamMonitorSection::SettingsWindow window) {
        m_desktop->windows().open(window == StreamMonitorSection::SettingsWindow::slack
                                      ? MWinKit::Window::slackSettings
                                      : MWinKit::Window::emailSettings);
    });
    // The LLM core, once the window opener and the analytics exist: chats a
    // previous run left loading are finished, then the built-in roles are
    // installed on the first launch.
    m_llm = std::make_unique<AppLLM>(m_network->manager(), m_desktop->track(), m_desktop->windows());
    m_llm->runLaunchSteps();
    // The kits model, then the system kits seeded in their four steps.
    m_kits = std::make_unique<AppKits>();
    m_kits->runLaunchSteps();
    // The speech models pane, where the pickers, the language menu and the
    // pipeline's "needs a model" alert lead.
    m_models->attachPreferences(m_desktop->windows(), m_desktop->prefs().panes());
    m_pipeline->port().onOpenModelPreferences = [this] { m_models->openModelPreferences(ModelTab::whisperCPP); };
    // A whisper.cpp project with no model to run offers the installed system
    // recognizer (English first) rather than a download alone.
    m_pipeline->global().offlineRecognizerLocale = [this]() -> std::optional<QString> {
        const QStringList& installed = m_models->locales.localModels;
        if (installed.isEmpty())
            return std::nullopt;
        return installed.contains(QStringLiteral("en_US")) ? QStringLiteral("en_US") : installed.first();
    };
    // The presets pane, and the preset row of every project's selector.
    m_presetViews =
        std::make_unique<AppPresetViews>(m_pipeline->presets(), m_pipeline->global(), *m_models, m_desktop->track());
    m_presetViews->attach(m_desktop->windows(), m_desktop->prefs().panes());
    m_models->presetRow = m_presetViews->presetRow();
    m_models->automationPanel = m_watch->automationPanel();
    // The dictionary editor: its pane, its window and the editors' quick add.
    m_dictionaryViews = std::make_unique<AppDictionaryViews>(m_desktop->track());
    m_dictionaryViews->attach(m_desktop->windows(), m_desktop->prefs().panes());
    m_models->audio.exportAudio = [&shell](const QString& projectId, const QString& format) {
        shell.exportProjectAudio(projectId, format);
    };
    // The quick play of a project's extracted audio, in the file preview window.
    m_models->audio.play = [this](const QString& wavPath) {
        m_player->quickLook.showQuickLookPreview(QUrl::fromLocalFile(wavPath));
        m_desktop->track().track(QStringLiteral("Audio Wav Quick Play"));
    };
    // The global search: its one model, lent to the bar and the result panel
    // of the project list; the search command enables the bar's field.
    m_search = std::make_unique<AppSearch>(shell, m_pipeline->groups(), m_desktop->track());
    // QuickCut: the toolbar's Cut button, the project list's entry and the
    // audio options' cut button each open a session in a tab of its own.
    m_parts->quickCut =
        std::make_unique<AppQuickCut>(m_player->pool, m_work->runner(), m_services->fileBook, m_desktop->windows());
    m_parts->quickCut->setExportPort(AppQuickCut::exportPort(m_pipeline->global(), m_desktop->track(),
                                                             [this]() -> QWidget* { return m_window.get(); }));
    m_models->audio.openQuickCut = [this](const RProject& project) { m_parts->quickCut->openForProject(project); };
    MainWin::Hooks windowHooks = m_desktop->mainWindowHooks();
    windowHooks.quickCut = [this] { m_parts->quickCut->openFromToolbar(); };
    // The Live button: a new live project, opened in its live editor.
    windowHooks.newLiveProject = [&shell] { shell.createNamedLiveProject(); };
    windowHooks.enableSearchField = [this] {
        m_search->model().setKeywordBoxDisable(false);
        m_search->model().askFocusWhenShown();
    };
    windowHooks.monitorActive = [this] { return m_watch->control().monitorActive(); };
    // Quitting while a live project records asks, then lets its file finish.
    windowHooks.recording = [this] { return m_recording->registry().anyRecording(); };
    windowHooks.finishRecordings = [this](std::function<void()> done) {
        m_recording->registry().finishRecordings(std::move(done));
    };
    windowHooks.toggleFolderMonitorPopup = [this] { m_watch->control().toggleFolderMonitorPopupConf(); };
    // The toolbar's download item shows or hides the download bar.
    windowHooks.toggleDownloadBar = [] {
        SettingsStore::write(SettingsKey::plugin_downloader_action_bar_show,
                             !SettingsStore::read(SettingsKey::plugin_downloader_action_bar_show));
    };
    windowHooks.focusDownloadField = [this] {
        if (DownloadBarView* bar = m_downloadViews ? m_downloadViews->bar() : nullptr; bar && bar->isVisible())
            bar->addressField()->setFocus(Qt::OtherFocusReason);
    };
    m_window = std::make_unique<MainWin>(shell, windowHooks);
    MainWin& window = *m_window;
    m_projectArea = new ProjectArea(shell, m_pipeline->groups(), [&window] { window.chooseAndAddMediaFiles(); });
    m_search->attach(*m_projectArea->listView(), m_desktop->windows());
    m_projectArea->optionsColumn()->setOptionsFactory(
        m_models->engineSelectorFactory(m_pipeline->global(), m_desktop->windows(), m_desktop->prefs().panes()));
    lendTaskTemplateExports(m_projectArea->optionsColumn()->exportCommands().panels(), shell, m_services->fileBook,
                            m_pipeline->global().services().runner);
    m_projectArea->addBottomPanel(m_watch->makePopup(m_pipeline->presets(), *m_presetViews, m_projectArea));
    QObject::connect(&m_watch->control(), &MonitorFolderGlobalViewModel::changed, window.bottomBar(),
                     [bar = window.bottomBar()] { bar->refresh(); });
    // Projects moved out of the group shown: the list follows them, the groups
    // column shows where they went, and the bar says it.
    QObject::connect(&m_pipeline->groups(), &ProjectGroupViewModel::projectsMovedAway, window.bottomBar(),
                     [bar = window.bottomBar()](const QString& name) {
                         SettingsStore::write(SettingsKey::project_sidebar_show, true);
                         bar->showStatusMessage(Texts::textMovedToTheGroup1().arg(name));
                     });
    window.setProjectArea(m_projectArea);
    m_parts->quickCut->setTabHost(window.tabHost());
    m_parts->quickCut->setPasteLocations([&window] { window.addClipboardLocations(); });
    m_projectArea->listView()->commands().hooks().openQuickCut = [this](const RProject& project) {
        m_parts->quickCut->openForProject(project);
    };
    m_projectArea->listView()->commands().hooks().chooseEncoding =
        [&window](const QString& fileName, const QByteArray& bytes, const QByteArray& current) {
            return EncodingChoiceDialog::choose(fileName, bytes, current, &window);
        };
    m_shellPort->setMainWindow(&window);
    // The project editors, as pages of the main window's tab host.
    m_editors = std::make_unique<AppEditorWin>(m_services->fileBook, *m_player, m_pipeline->global(), window.tabHost());
    m_editors->neighbours().scriptNetwork = &m_network->manager();
    m_editors->setMediaLocationsHandler([this](const QList<QUrl>& locations) {
        if (m_window)
            m_window->addLocations(locations);
    });
    // The file repair window's Continue opens the editor as the row would; its
    // Skip opens the editor without the media (rows, times, text and exports
    // work; the player says the media is missing).
    FilePermissionServices& repair = m_services->filePermissions;
    repair.openProjectEditor = [&shell](const FixProject& p) { shell.doMainActionToProject(p.projectId); };
    repair.isEditorTabOpen = [&window](const FixProject& p) { return window.tabHost()->page(p.projectId) != nullptr; };
    repair.openEditorWindow = [this](const FixProject& p) {
        const auto project = ObjectStore::object<RProject>(p.projectId);
        const auto task = p.latestTaskId ? ObjectStore::object<RTask>(*p.latestTaskId) : std::nullopt;
        if (project && task)
            m_editors->open(*project, *task, false, std::nullopt);
    };
    // The live editors: over the editors' services and the sessions of the
    // registry; their sidebar shows the quick roles, chat and kits of the
    // editors' inspector.
    m_liveEditor = std::make_unique<AppLiveEditor>(*m_editors, m_recording->registry());
    StreamEditorHooks::sidebarPanel = [this](TaskEditorViewModel& editor, InspectorViewObject tab, QWidget* parent) {
        return m_editors->inspectorPanel(editor, nullptr, tab, parent);
    };
    m_shellPort->setLiveEditorOpener([this](const RProject& project) { m_liveEditor->open(project); });
    m_desktop->setLiveProjectOpener([this](const RProject& project) { m_liveEditor->openFromTray(project); });
    m_dictionaryViews->lendTo(m_editors->neighbours());
    m_search->setEditors(*m_editors, window.tabHost());
    // The LLM configuration window, role runs and the editors' quick LLM panel.
    m_llm->attach(*m_editors, m_pipeline->neighbours());
    // The quick kits panel on the editors' kits tab.
    m_kits->attach(*m_editors, m_desktop->track());
    m_watch->attach(m_desktop->windows(), *m_editors, m_pipeline->global().services().runner);
    // The options column's "Custom Template": the template editor over the project's latest task.
    m_projectArea->optionsColumn()->exportCommands().panels().openTemplateEditor = [this](const RProject& project,
                                                                                          const RTask&) {
        m_watch->automationHooks().openTemplateWindow(project.projectId);
    };
    // The plug-in pane's script editor: over the latest task of the newest
    // project that has one, else of the newest project (given an empty task,
    // as the automation section does).
    m_desktop->prefs().setScriptEditorOpener([this] {
        std::optional<RProject> newest;
        std::optional<RProject> newestWithTask;
        for (const RProject& p : ProjectDBHelper::allProjects()) {
            if (!newest || p.createTime > newest->createTime)
                newest = p;
            if (!p.latestTask.isNull() && (!newestWithTask || p.createTime > newestWithTask->createTime))
                newestWithTask = p;
        }
        if (const auto chosen = newestWithTask ? newestWithTask : newest)
            m_watch->automationHooks().openScriptEditor(chosen->projectId);
    });
    // Speaker diarization: the on-device toolkit and the outside script's panel.
    lendDiarization(m_pipeline->neighbours(), *m_editors, m_exchange->wavMonitor(), m_work->runner());
    // Range re-transcription, the chapters tab and the quick row editor.
    lendDocModes(*m_editors, m_pipeline->global(), m_work->runner(), [this](const QString& projectId, QWidget* parent) {
        ModelEngineSelectorView::Options options =
            m_models->selectorOptions(m_desktop->windows(), m_desktop->prefs().panes());
        options.isInRetranscribe = true;
        options.isShowPresetSelector = false;
        return static_cast<QWidget*>(
            new ModelEngineSelectorView(projectId, m_pipeline->global(), std::move(options), parent));
    });
    // Speech generation of the selected rows, through espeak-ng.
    lendSpeech(m_editors->neighbours(), m_desktop->windows(), m_services->fileBook, m_work->runner());
    // The inspector's subtitle-style tab.
    lendSubtitleStyles(*m_editors);
    // The editors' video area, control box and player options panel.
    lendPlayerControls(*m_editors, shell, m_services->filePermissions, m_services->fileBook);
    // The quick preview of the options column's Play button.
    lendQuickPreview(*m_editors, shell, *m_player, &m_desktop->prefs().images());
    // Translation: the models of projects and the single-text queue, lent to
    // the pipeline (instant translation, the step after a run) and the editors.
    m_translation = std::make_unique<AppTranslation>(m_network->manager(), m_pipeline->neighbours(),
                                                     m_editors->neighbours(), m_llm->global(), m_llm->ollama());
    m_translation->port().onToast = [&shell](const QString& text) { shell.showToast(text); };
    // Live rows are translated as a file's new rows are.
    m_recording->setLiveTranslation(&m_translation->projects());
    // Batch translation: the rows of the chosen projects through the same models.
    shell.setTaskTranslator([this](const QList<std::pair<RProject, RTask>>& work,
                                   std::function<void(qsizetype)> progress,
                                   std::function<void(const QHash<QString, QString>&)> done) -> std::function<void()> {
        if (!m_translation)
            return {};
        QList<ProjectTranslation::BatchItem> items;
        for (const auto& [project, task] : work)
            items.append({project, task});
        return m_translation->projects().translateTasks(items, std::move(progress), std::move(done));
    });
    m_translation->port().onOpenPreferences = [this] {
        m_desktop->windows().showPrefWinNew(PrefPaneId::translation, true);
    };
    // The language menus' automatic translation, with the chooser beside them while it is on.
    m_models->translationChooser =
        m_translation->projectChooser([this](const QString& pane) { m_desktop->windows().showPrefWinNew(pane, true); });
    // The engines' settings panes in the translation preferences.
    registerTranslationPanes(m_desktop->prefs(), m_network->manager(), m_llm->global(), m_llm->ollama(),
                             m_desktop->track(), m_translation->selectorPreview([this](const QString& pane) {
                                 m_desktop->windows().showPrefWinNew(pane, true);
                             }));
    // The editors' View menu opens the translation preferences.
    m_editors->hooks().runAction = [this](const QString& id, TaskEditorViewModel&, const QString&) {
        if (id == QLatin1String("translatePreference"))
            m_desktop->windows().showPrefWinNew(PrefPaneId::translation, true);
    };
    // The editors' translation bar, where their translate button opens it.
    m_translation->attachEditorBars(m_editors->hooks(), &m_editors->services().translationHint2,
                                    [this](const QString& pane) { m_desktop->windows().showPrefWinNew(pane, true); });
    m_urlProjects = std::make_unique<OnlineMedia::URLProjects>(urlProjectsPort());
    m_downloadViews = std::make_unique<AppDownloadViews>(shell, m_pipeline->global(), m_pipeline->groups(),
                                                         *m_urlProjects, m_desktop->prefs(), m_network->manager());
    m_downloadViews->attach(*m_projectArea);
    m_downloadViews->showQuickTranslationSettings = [this] {
        m_translation->showQuickSettings(
            [this](const QString& pane) { m_desktop->windows().showPrefWinNew(pane, true); });
    };
    // The live control views, once the editors they borrow from exist; a live
    // project's options are its control panel.
    // The live editor starts the recording once it is open (a project that
    // records without transcribing needs no window for that).
    m_recording->attachViews(
        *m_editors,
        [this](const StreamEditorOpening& opening) {
            AppLiveEditor::OpenRequest request;
            request.tiny = opening.tiny;
            request.asTab = opening.asTab;
            request.startRecording = opening.start;
            request.record = opening.recordViewModel;
            request.near = opening.buttonRect;
            m_liveEditor->open(opening.project, request);
        },
        &window);
    // The live options, with the presets, pickers and chooser of those views.
    lendLiveOptions(*m_recording, *m_models, *m_presetViews, *m_translation, m_desktop->windows(),
                    m_desktop->prefs().panes());
    StreamEditorHooks::livePanel = makeStreamEditorSidebarPanelFor;
    StreamEditorHooks::toolbarStateItem = makeStreamToolbarStateItemFor;
    attachRecordingFiles(
        m_recording->registry(), m_work->runner(),
        [this](const QUrl& file) { m_player->quickLook.showQuickLookPreview(file); }, &window);
    StreamEditorHooks::tinyView = makeStreamTinyView;
    m_recording->setTranslationPreferencesOpener(
        [this] { m_desktop->windows().showPrefWinNew(PrefPaneId::translation, true); });
    attachRealtimeTestWindow(m_desktop->windows(), *m_recording);
    m_projectArea->optionsColumn()->setOptionsFactory(m_recording->optionsFactory(m_downloadViews->optionsFactory(
        m_models->engineSelectorFactory(m_pipeline->global(), m_desktop->windows(), m_desktop->prefs().panes()))));
    // Two or more selected projects: the batch panel over the first one's settings.
    m_projectArea->optionsColumn()->setBatchFactory(
        batchModelPanelFactory(shell, *m_models, m_desktop->windows(), m_desktop->prefs().panes(), *m_urlProjects));
    m_shellPort->setEditorOpener([this](const RProject& project, const RTask& task, bool ownWindow) {
        m_editors->open(project, task, ownWindow, QSizeF(m_window->size()));
    });
    // The batch export: the project list's command over the selection, one window per request.
    m_shellPort->setBatchExportOpener(
        [this](const QList<RProject>& projects) { AppBatchExport(m_work->runner(), *m_editors).open(projects); });
    m_projectArea->listView()->commands().hooks().batchExportSelected = [&shell] { shell.batchExportSelected(); };
    if (showWindow) {
        window.show();
        window.raise();
        window.activateWindow();
    }
    m_desktop->attach(window);
    m_desktop->setUpTracking();
    m_desktop->installDesktopEntry();
    // What the launch's reads left out is told over the window, now that it shows.
    LeftOutRows::tellOver(&window);
    // The welcome window, opened by itself on the first run.
    m_desktop->offerWelcome(m_models->modelList, m_pipeline->global(), m_firstRun);
    // Once, over the window just shown: the recordings the last run left cut off.
    if (!m_recoveredRecordings.isEmpty()) {
        const QString text = Texts::textARecordingWasCutOffWhenTheProgramLastEndedWh().arg(
            m_recoveredRecordings.join(QStringLiteral(", ")));
        QMetaObject::invokeMethod(
            qApp, [text] { MacOSKit::showAlert(QString(), text); }, Qt::QueuedConnection);
    }

    // The editors open at a crash, as they were, then the batches it cut off.
    CrashRecovery::recordOpenEditors(*window.tabHost());
    const QList<CrashRecovery::OpenEditor> editorsAtCrash = std::exchange(m_editorsAtCrash, {});
    for (const CrashRecovery::OpenEditor& editor : editorsAtCrash)
        if (const auto project = ObjectStore::object<RProject>(editor.projectId);
            project && project->state != ProjectState::deleted)
            shell.openProjectEditor(*project, std::nullopt, false, editor.ownWindow);
    // The main window stays the one in front, as a launch leaves it.
    if (showWindow && !editorsAtCrash.isEmpty()) {
        window.raise();
        window.activateWindow();
    }
    CrashRecovery::tellCutBatches(
        std::exchange(m_cutBatches, {}),
        [this](BatchKind kind, const QList<RProject>& projects, const QString& detail) {
            startCutBatchAgain(kind, projects, detail);
        },
        &window);

    // What arrived meanwhile.
    m_built = true;
    open(std::exchange(m_waitingLocations, {}));
    LogMan::app().info(QStringLiteral("current running ") + VelkApp::appDisplayName());
    finishLaunch();
}

void AppSession::startCutBatchAgain(BatchKind kind, const QList<RProject>& projects, const QString& detail) {
    ShellState& shell = *m_shell;
    QSet<QString> ids;
    for (const RProject& p : projects)
        ids.insert(p.projectId);
    switch (kind) {
    case BatchKind::transcription:
        shell.setSelection(ids);
        shell.batchStart();
        return;
    case BatchKind::translation:
        shell.batchTranslate(projects);
        return;
    case BatchKind::export_:
        AppBatchExport(m_work->runner(), *m_editors).open(projects);
        return;
    case BatchKind::download: {
        const BatchSetModelVM batch(projects);
        shell.showToast(BatchSetModelView::downloadSummary(
            batch.downloadSelected(batchDownloadPort(*m_urlProjects, shell.global()))));
        return;
    }
    case BatchKind::deleting:
        m_pipeline->global().deleteProjects(projects);
        return;
    case BatchKind::resetting:
        shell.setSelection(ids);
        shell.resetSelectedProjects();
        return;
    case BatchKind::moving: {
        ProjectGroupViewModel& groups = m_pipeline->groups();
        for (const RProjectGroup& group : groups.allGroups)
            if (group.groupId == detail) {
                shell.setSelection(ids);
                groups.moveSelectedProjects(group);
                return;
            }
        // The group went meanwhile: the projects are chosen for the person to move.
        shell.setSelection(ids);
        return;
    }
    }
}

void AppSession::finishLaunch() {
    LaunchSteps::reconcileLaunchSettings(VelkApp::isArm64(), QSystemTrayIcon::isSystemTrayAvailable());
    if (SettingsStore::read(SettingsKey::auto_wav_monitor_active))
        m_exchange->wavMonitor().startAutoWavFolderMonitor(true);
    // Every enabled watched folder; files already in them never become projects.
    m_watch->control().startMonitors(true);
    const QList<FixFileItem> unwritable =
        FilePermissionManager(m_services->filePermissions, m_services->fileBook).checkWatchedFolders();
    if (!unwritable.isEmpty())
        FilePermissionFixWin::showOver(unwritable, m_services->filePermissions, m_services->fileBook);
    LaunchSteps::seedLaunchDefaults(m_systemLanguage);
    // Downloaded models whose file is gone are reset; the files are looked at on a worker.
    m_models->modelList.verifyModelFiles();
    // The two global shortcuts, for the whole run: key grabs on X11, else
    // the desktop portal. Their presses act only while plugin_global_shortcut
    // is on; without a live window they say so in a toast.
    ShellState& shell = *m_shell;
    GlobalShortcuts& shortcuts = m_parts->shortcuts;
    shortcuts.setAction(QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode),
                        [&shell] { shell.toggleRecWinModeShortcut(); });
    shortcuts.setAction(QString::fromLatin1(GlobalShortcuts::kToggleRecording),
                        [&shell] { shell.toggleRecordStartOrStopShortcut(); });
    shortcuts.registerShortcuts();
    LaunchSteps::migrateSpeakerSeparator();
    if (m_firstRun)
        LaunchSteps::finishFirstRun();
    m_desktop->startUpdateChecks();
    m_desktop->sendLaunchPing();
}

OnlineMedia::URLProjectsPort AppSession::urlProjectsPort() {
    GlobalViewModel& global = m_pipeline->global();
    ShellState& shell = *m_shell;
    OnlineMedia::URLProjectsPort port;
    port.showToast = [&shell](const QString& text) { shell.showToast(text); };
    port.showAlert = [](const QString& message) { MacOSKit::showFailure(QString(), message); };
    port.sortedProjects = [&global] { return global.sortedProjects(); };
    port.selection = [&global] { return global.selection; };
    port.setSelection = [&shell](const QSet<QString>& ids) { shell.setSelection(ids); };
    port.reloadProjects = [&global] { global.reloadProjects(); };
    port.playDoneSound = [this] { m_parts->doneSound.play(); };
    port.translateText = [this](const QString& text,
                                std::function<void(std::optional<QString>, std::optional<QString>)> done) {
        m_translation->kit().startAutoTranslateForRows(text, [done](std::optional<QString> translated,
                                                                    std::optional<DomainError> error) {
            done(std::move(translated), error ? std::optional<QString>(error->localizedDescription()) : std::nullopt);
        });
    };
    port.task.mediaDuration = [](const QString& path) { return MediaKit::mediaDuration(path); };
    port.task.onDownloaded = [&global](const RProject& project) { global.onURLProjectDownloaded(project); };
    port.task.track = [this](const QString& event, const QVariantMap& properties) {
        QMap<QString, QString> shown;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            shown.insert(it.key(), it.value().toString());
        m_pipeline->port().trackEvent(event, shown, false);
    };
    port.newProjects = global.services().newProjects;
    port.sleepPrevention = &m_services->sleepPrevention;
    port.network = &m_network->manager();
    port.favIconsFolder = AppPaths::favIconsPath();
    port.openPlaylistWindow = [this](const QUrl& address) {
        if (m_downloadViews)
            m_downloadViews->openPlaylistWindow(address);
    };
    return port;
}

GlobalShortcuts& AppSession::globalShortcuts() {
    return m_parts->shortcuts;
}

AppQuickCut& AppSession::quickCut() {
    return *m_parts->quickCut;
}

void AppSession::open(const QList<QUrl>& locations) {
    if (locations.isEmpty())
        return;
    QStringList shown;
    for (const QUrl& url : locations)
        shown.append(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    // A program that quits takes no more work.
    if (ProgramQuit::hasBegun()) {
        LogMan::app().info(QStringLiteral("not opened, quitting: [") + shown.join(QStringLiteral(", ")) +
                           QLatin1Char(']'));
        return;
    }
    LogMan::app().info(QStringLiteral("Init from urls: [") + shown.join(QStringLiteral(", ")) + QLatin1Char(']'));
    if (m_built) {
        // Handed by a later launch while an editor is in front: the new
        // projects show in the list.
        if (m_window)
            m_window->showProjectList();
        const GlobalViewModel::KeepSelection keep(m_shell->global());
        // A file handed over again (a second "open with", a script run twice)
        // is not made a second project behind the person's back.
        QList<QUrl> fresh;
        QStringList already;
        const QSet<QString> projectFiles = liveProjectFiles();
        for (const QUrl& url : locations) {
            if (url.isLocalFile() && projectFiles.contains(MonitorFolderGlobalViewModel::samePath(url.toLocalFile())))
                already.append(QFileInfo(url.toLocalFile()).fileName());
            else
                fresh.append(url);
        }
        if (!already.isEmpty()) {
            LogMan::app().info(QStringLiteral("handed over again, already projects: ") + already.join(u", "));
            MacOSKit::showAlert(QString(), Texts::textAlreadyAProjectNotAddedAgain1().arg(already.join(u", ")));
        }
        if (!fresh.isEmpty())
            m_shell->addLocations(fresh);
    } else
        m_waitingLocations.append(locations);
}

QSet<QString> AppSession::liveProjectFiles() {
    QSet<QString> files;
    for (const RProject& p : ObjectStore::objectsWithFields<RProject>(
             {QStringLiteral("fileUrl"), QStringLiteral("state"), QStringLiteral("fileKind")},
             Query().where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted))) {
        if (p.fileKind == ProjectFileKind::stream || p.fileKind == ProjectFileKind::url || p.fileUrl.isEmpty())
            continue;
        if (const auto url = String::storedUrl(p.fileUrl); url && url->isLocalFile())
            files.insert(MonitorFolderGlobalViewModel::samePath(url->toLocalFile()));
    }
    return files;
}

void AppSession::raiseMainWindow() {
    if (m_desktop && !ProgramQuit::hasBegun())
        m_desktop->raiseMainWindow();
}

bool AppSession::relaunchRequested() const {
    return m_desktop && m_desktop->prefs().relaunchRequested();
}

void AppSession::shutDown() {
    if (std::exchange(m_shutDown, true))
        return;
    // However the program ends (a termination signal when the desktop session
    // ends, a later launch's --quit), a running recording is finished and its
    // row made right before the work stops; the wait has its limit.
    if (m_recording && m_recording->registry().anyRecording()) {
        LogMan::app().info(QStringLiteral("finishing the running recordings before the program ends"));
        bool finished = false;
        m_recording->registry().finishRecordings([&finished] { finished = true; });
        // Turns of the loop, not a loop of its own: this also runs once the
        // application's loop has been told to end.
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
    // What the stopped work reports from here on finds nobody to answer it.
    VelkAlert::setQuitting(true);
    m_work->shutDown();
    if (m_player)
        m_player->stopForQuit();
}
