// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelConfViewModel.h"
#include "models/views/EnginePickers.h"
#include "models/views/ModelCatalogueDialogs.h"
#include "ondevice/FluidAudioConfViewModel.h"
#include "ondevice/WhisperKitViewModel.h"
#include "recognizers/ModelAppleViewModel.h"

class PrefPaneRegistry;
class GlobalViewModel;
class MWinKit;
class NetworkAccess;
class QWidget;
class WorkRunner;

// The speech-model catalogues of one run: the model list's view model, the
// Whisper variant and Parakeet catalogues and the system recognizer's
// locales, made once by the launch over the application's dialogs, network
// manager and work runner, and lent to the model views; with the pickers of
// those engines that the engine and model selector shows.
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

    ModelCatalogueDialogs dialogs;
    ModelConfViewModel modelList;
    WhisperKitViewModel variants;
    FluidAudioConfViewModel toolkit;
    ModelAppleViewModel locales;
    EnginePickers pickers;
};
