// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelConfViewModel.h"
#include "models/views/ModelCatalogueDialogs.h"

class GlobalViewModel;
class NetworkAccess;
class WorkRunner;

// The speech-model catalogue of one run: the model list's view model, made
// once by the launch over the application's dialogs, network manager and work
// runner, and lent to the model views.
struct AppModels {
    AppModels(GlobalViewModel& global, NetworkAccess& network, const WorkRunner& runner);
    AppModels(const AppModels&) = delete;
    AppModels& operator=(const AppModels&) = delete;

    ModelCatalogueDialogs dialogs;
    ModelConfViewModel modelList;
};
