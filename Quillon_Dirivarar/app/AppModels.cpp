// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppModels.h"

#include "shared/AppPaths.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/WorkRunner.h"

namespace {

ModelCatalogueServices catalogueServices(NetworkAccess& network, ModelCataloguePort& port, const WorkRunner& runner) {
    ModelCatalogueServices services;
    services.modelsFolder = AppPaths::modelsPath();
    services.network = &network.manager();
    services.port = &port;
    services.runner = runner;
    return services;
}

} // namespace

AppModels::AppModels(GlobalViewModel& global, NetworkAccess& network, const WorkRunner& runner)
    : dialogs(global), modelList(catalogueServices(network, dialogs, runner)) {}
