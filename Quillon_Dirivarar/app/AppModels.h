// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelConfCloudViewModel.h"
#include "models/ModelConfViewModel.h"
#include "models/views/EnginePickers.h"
#include "models/views/ModelCatalogueDialogs.h"
#include "models/views/ModelEngineSelectorView.h"
#include "ondevice/FluidAudioConfViewModel.h"
#include "ondevice/WhisperKitViewModel.h"
#include "recognizers/ModelAppleViewModel.h"

#include <QFileSystemWatcher>
#include <QTimer>

class PrefPaneRegistry;
class GlobalViewModel;
class MWinKit;
class NetworkAccess;
class QWidget;
class WorkRunner;

// The speech-model catalogues of one run: the model list's view model with
// its online catalogue, the Whisper variant and Parakeet catalogues and the
// system recognizer's locales, made once by the launch over the application's
// dialogs, network manager and work runner, and lent to the model views; with
// the pickers of those engines that the engine and model selector shows, and
// the speech models pane of the preferences that every way to the models
// leads to.
struct AppModels {
    AppModels(GlobalViewModel& global, NetworkAccess& network, const WorkRunner& runner);
    AppModels(const AppModels&) = delete;
    AppModels& operator=(const AppModels&) = delete;

    // Makes the engine and model selector of a project for the project
    // options column: the model pickers of these catalogues, the pipeline's
    // language detection, and the preferences panes that are built (else
    // those entries say they are not there yet).
    std::function<QWidget*(const QString& projectId, QWidget* parent)>
    engineSelectorFactory(GlobalViewModel& global, MWinKit& windows, const PrefPaneRegistry& panes);
    // The selector's options: the pickers, and the ways to the language and
    // model preferences while their panes are registered.
    ModelEngineSelectorView::Options selectorOptions(MWinKit& windows, const PrefPaneRegistry& panes);

    // Registers the speech models pane and lends the window opener the
    // choice of its engine tab; from then on the pickers' model management
    // entries open the pane on their engine's tab.
    void attachPreferences(MWinKit& windows, PrefPaneRegistry& panes);
    // The preferences on the speech models pane, on the tab given (the tab
    // shown last without one); nothing before attachPreferences().
    void openModelPreferences(const std::optional<QString>& tab);

    ModelCatalogueDialogs dialogs;
    ModelConfViewModel modelList;
    ModelConfCloudViewModel cloud;
    WhisperKitViewModel variants;
    FluidAudioConfViewModel toolkit;
    ModelAppleViewModel locales;
    EnginePickers pickers;
    // The preset row the selectors show, lent by the preset views.
    std::function<QWidget*(const QString& projectId, QWidget* parent)> presetRow;
    // The automation section of every project's selector (app/AppWatch).
    std::function<QWidget*(const QString& projectId, bool isInRetranscribe, QWidget* parent)> automationPanel;
    // How the selectors' audio options export a project's extracted audio, lent by the shell.
    ModelEngineAudioView::Hooks audio;
    // The translation chooser of a project, lent by the translation
    // subsystem; from then on the language menus offer automatic translation.
    std::function<QWidget*(const QString& projectId, QWidget* parent)> translationChooser;

private:
    // Watches the folders the locale models lie in (see the constructor).
    void watchRecognizerFolders();

    QFileSystemWatcher m_recognizerFolders;
    QTimer m_recognizerReload;
    MWinKit* m_windows = nullptr;
    // The language menus' ways to the preferences and whether the project's
    // dictionary switch is offered, known once selectorOptions() has run.
    std::function<void(const QString& tab)> m_openPreferences;
    bool m_dictionaryAvailable = false;
};
