// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppModels.h"

#include "app/AppPipeline.h"

#include "platform/objectstore/ObjectStore.h"
#include "prefs/PrefPanes.h"

#include "models/views/ModelEngineSelectorView.h"
#include "models/views/PrefXModelsView.h"
#include "ondevice/views/ModelFluidAudioView.h"
#include "ondevice/views/ModelWhisperKitView.h"
#include "ondevice/views/WhisperKitModelPickerView.h"
#include "recognizers/views/DeepgramParamsView.h"
#include "recognizers/views/ModelAppleLangPickerView.h"
#include "recognizers/views/ModelAppleView.h"
#include "shared/AppPaths.h"
#include "shell/views/MWinKit.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/WorkRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

namespace {

// Bundles what the model catalogue needs. The network manager and the port go in as addresses, so
// both must outlive the catalogue.
ModelCatalogueServices catalogueServices(NetworkAccess& network, ModelCataloguePort& port, const WorkRunner& runner) {
    ModelCatalogueServices services;
    services.modelsFolder = AppPaths::modelsPath();
    services.network = &network.manager();
    services.port = &port;
    services.runner = runner;
    return services;
}

} // namespace

// Makes the shared model objects, keeps the locale list in step with the folders on disk and
// registers the engines' pickers. Members are built in the order the class declares them, so
// dialogs must stand before the objects that take it and modelList before cloud. The pickers are
// built later and depend on two other calls: selectorOptions leaves the values the system
// recognizer's picker reads, and attachPreferences sets the window opener their links go through.
AppModels::AppModels(GlobalViewModel& global, NetworkAccess& network, const WorkRunner& runner)
    : dialogs(global), modelList(catalogueServices(network, dialogs, runner)), cloud(network.manager(), modelList),
      variants(network.manager(), dialogs), toolkit(network.manager(), dialogs),
      locales(PocketsphinxModels(systemSpeechModelRoots())) {
    // The installed locale models are known from the start, so every engine
    // menu offers the system recognizer without the models pane being opened
    // first; a package installed or removed while the program runs is seen
    // in their folders.
    locales.fetchModels();
    // Each folder change restarts the single-shot timer, so a burst of changes gives one reload,
    // 300 ms after the last. Changes at 0, 100 and 250 ms lead to a single reload at 550 ms.
    m_recognizerReload.setSingleShot(true);
    m_recognizerReload.setInterval(300);
    QObject::connect(&m_recognizerFolders, &QFileSystemWatcher::directoryChanged, &m_recognizerReload,
                     qOverload<>(&QTimer::start));
    QObject::connect(&m_recognizerReload, &QTimer::timeout, &locales, [this] {
        // Watches are renewed before the models are read, so a folder that appears during the read
        // can still raise a change and bring another reload.
        watchRecognizerFolders();
        locales.fetchModels();
    });
    watchRecognizerFolders();
    pickers.setFactory(TranscribeEngine::whisperkit, [this](const QString& projectId, QWidget* parent) {
        return new WhisperKitModelPickerView(
            variants, projectId, [this] { openModelPreferences(ModelTab::whisperKit); }, parent);
    });
    pickers.setFactory(TranscribeEngine::parakeet, [this](const QString& projectId, QWidget* parent) {
        return new FluidAudioModelSelectorView(
            toolkit, projectId, [this] { openModelPreferences(ModelTab::fluidAudio); }, parent);
    });
    pickers.setFactory(TranscribeEngine::apple, [this](const QString& projectId, QWidget* parent) -> QWidget* {
        // Filled for every picker anew, so it carries what the latest selectorOptions call stored
        // and not the state at construction.
        ModelLangSelectorHooks hooks;
        hooks.openRecognizerModels = [this] { openModelPreferences(ModelTab::apple); };
        hooks.openPreferences = m_openPreferences;
        hooks.dictionaryAvailable = m_dictionaryAvailable;
        hooks.translationAvailable = bool(translationChooser);
        const auto project = ObjectStore::object<RProject>(projectId);
        // The plain menu serves a project that is not in the store, one that does not translate,
        // or a run where no chooser was lent. Returning here also means the hooks are moved only
        // once.
        if (!project || !project->autoTranslate || !translationChooser)
            return new ModelAppleLangPickerView(projectId, locales, std::move(hooks), parent);
        // The chooser of the translation beside the language menu, while the
        // project translates, as the other engines' language rows show it.
        auto* pair = new QWidget(parent);
        auto* row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        row->setAlignment(Qt::AlignVCenter);
        row->addWidget(new ModelAppleLangPickerView(projectId, locales, std::move(hooks), pair));
        row->addWidget(translationChooser(projectId, pair));
        row->addStretch();
        return pair;
    });
    // Deepgram's tier, domain, Whisper size and speaker separation.
    pickers.setFactory(TranscribeEngine::deepgram, [](const QString& projectId, QWidget* parent) {
        return new DeepgramParamsView(projectId, DeepGramParamViewPlace::project, parent);
    });
}

// Collects what the engine selector shows at the moment of the call. A link whose page is not
// registered stays an empty callback, so windows and panes should be registered before this runs.
ModelEngineSelectorView::Options AppModels::selectorOptions(MWinKit& windows, const PrefPaneRegistry& panes) {
    ModelEngineSelectorView::Options options;
    options.pickers = &pickers;
    options.presetRow = presetRow;
    options.automationPanel = automationPanel;
    options.audio = audio;
    // The language list; the dictionary entry asks for its own subsystem first.
    if (windows.knows(MWinKit::Window::preferences) && panes.contains(PrefPaneId::languages))
        options.openPreferences = [&windows](const QString& tab) { windows.showPrefWinNew(tab, true); };
    if (windows.knows(MWinKit::Window::preferences) && panes.contains(PrefPaneId::models)) {
        options.openRecognizerModels = [&windows] { windows.showModelPreferences(ModelTab::apple); };
        options.openWhisperModels = [&windows] { windows.showModelPreferences(ModelTab::whisperCPP); };
    }
    // A callback and not a flag, because the list of installed locales changes while the program
    // runs.
    options.systemRecognizerInstalled = [this] { return !locales.localModels.isEmpty(); };
    // The receiver is the context of the connection, so Qt drops it when the receiver is deleted.
    options.followSystemRecognizer = [this](QObject* receiver, std::function<void()> changed) {
        QObject::connect(&locales, &ModelAppleViewModel::changed, receiver, std::move(changed));
    };
    // The project's automatic translation, once the translation subsystem lends its chooser.
    options.translationAvailable = bool(translationChooser);
    options.translationChooser = translationChooser;
    // The project's dictionary switch, once the dictionary page is there.
    options.dictionaryAvailable = panes.contains(PrefPaneId::dictionary);
    // Kept for the system recognizer's picker, whose factory has neither the windows nor the panes
    // at hand. The last call wins.
    m_openPreferences = options.openPreferences;
    m_dictionaryAvailable = options.dictionaryAvailable;
    return options;
}

std::function<QWidget*(const QString& projectId, QWidget* parent)>
AppModels::engineSelectorFactory(GlobalViewModel& global, MWinKit& windows, const PrefPaneRegistry& panes) {
    // The options are gathered each time a selector is built, so a pane or chooser added after
    // this factory was made still counts. The captured objects must outlive the factory.
    return [this, &global, &windows, &panes](const QString& projectId, QWidget* parent) -> QWidget* {
        return new ModelEngineSelectorView(projectId, global, selectorOptions(windows, panes), parent);
    };
}

void AppModels::attachPreferences(MWinKit& windows, PrefPaneRegistry& panes) {
    // Until this is set, the pickers' links to the model preferences do nothing.
    m_windows = &windows;
    windows.setModelTabSelector([this](const QString& tab) { modelList.setSelectedTab(tab); });
    panes.add(PrefPaneId::models, [this, &windows](QWidget* parent) {
        // The pages are built on the same variants, toolkit and locales objects as the pickers, so
        // the pane and the menus work on one state.
        ModelConfView::Pages pages;
        pages.whisperKit = [this](QWidget* page) { return new ModelWhisperKitView(variants, page); };
        pages.fluidAudio = [this](QWidget* page) { return new ModelFluidAudioView(toolkit, page); };
        pages.apple = [this](QWidget* page) { return new ModelAppleView(locales, {}, page); };
        pages.openPreferences = [&windows](const QString& pane) { windows.showPrefWinNew(pane, true); };
        return new PrefXModelsView(modelList, cloud, std::move(pages), parent);
    });
}

void AppModels::watchRecognizerFolders() {
    // A locale is a folder in a root with its acoustic model one folder
    // further down: those two levels are watched. A root not made yet is
    // watched through the nearest folder above it that exists.
    QStringList wanted;
    for (const QString& root : systemSpeechModelRoots()) {
        QString existing = QDir::cleanPath(root);
        // Climbs to the nearest folder that exists. With a root of /usr/share/a/b where only
        // /usr/share is there, it passes b and a and stops at /usr/share. The second test ends the
        // climb at the top, where a path is its own parent.
        while (!QFileInfo(existing).isDir() && existing != QFileInfo(existing).path())
            existing = QFileInfo(existing).path();
        wanted << existing;
        // A missing root has no locales to list. When its next folder is made, the watched
        // ancestor reports it and this method runs again, moving the watch further down until the
        // root itself exists.
        if (existing != QDir::cleanPath(root))
            continue;
        for (const QFileInfo& locale : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            wanted << locale.absoluteFilePath();
            for (const QFileInfo& sub :
                 QDir(locale.absoluteFilePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
                wanted << sub.absoluteFilePath();
        }
    }
    // Only the difference is applied, so folders that stay wanted keep their watch without a gap.
    const QStringList watched = m_recognizerFolders.directories();
    QStringList gone;
    for (const QString& path : watched)
        if (!wanted.contains(path))
            gone << path;
    // Qt prints a warning when it is given an empty list, here as well as when adding.
    if (!gone.isEmpty())
        m_recognizerFolders.removePaths(gone);
    QStringList added;
    // Two missing roots can climb to the same ancestor and name it twice in wanted; the second
    // test adds it once.
    for (const QString& path : wanted)
        if (!watched.contains(path) && !added.contains(path))
            added << path;
    if (!added.isEmpty())
        m_recognizerFolders.addPaths(added);
}

// Does nothing before attachPreferences has run. The tab goes on as given, also when there is
// none.
void AppModels::openModelPreferences(const std::optional<QString>& tab) {
    if (m_windows)
        m_windows->showModelPreferences(tab);
}
