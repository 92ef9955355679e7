// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppServices.h"

#include "shared/MErr.h"
#include "velkkit/MacOSKit.h"

namespace {

// Builds the file-repair services on the record-backed set, adding two alert callbacks that
// capture nothing, so they stay valid wherever the struct is copied.
FilePermissionServices filePermissionServices() {
    FilePermissionServices services = FilePermissionServices::overRecords();
    services.showAlert = [](const QString& message) { MErr::showAlert(message); };
    services.showErrorAlert = [](const QString& message) { MacOSKit::showError(message); };
    return services;
}

} // namespace

// Only this member needs an initializer; the others are default-constructed.
AppServices::AppServices() : filePermissions(filePermissionServices()) {}
