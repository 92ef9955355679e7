// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/BurnViewModel.h"
#include "data/RProject.h"
#include "shared/OutputTarget.h"
#include "velkkit/WorkRunner.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The starts of the burn window's exports, on the main thread: the proposed
// name, the question where to save, frozen copies of the project and the
// rows, and the export on the work runner. When it has run, the job model's
// state takes the outcome the export left; a finished file is shown in the
// file manager, a thrown error is kept as the model's error text and shown.
namespace BurnJobs {

// Asks where the export goes, offering the proposed name; none when the user
// declines. The extensions are those the file may take.
using SaveChooser = std::function<std::optional<QString>(const QString& proposedName, const QStringList& extensions)>;
// Shows a file in the file manager.
using Reveal = std::function<void(const QString& path)>;

struct Environment {
    WorkRunner runner;
    SaveChooser chooseSave;
    Reveal reveal;
    // Runs once the job model took the outcome (tests wait for it).
    std::function<void()> ended;
    // How the one target check refuses the project's media and asks before
    // an existing file is replaced; asked before the export starts.
    OutputTarget::Asking asking = OutputTarget::desktopAsking();
};

// "<name>_export.<ext>", or the selected rows' span instead of "export" when
// the target is the selection and rows are selected.
QString proposedName(const RProject& project, const BurnViewModel& viewModel, const QString& extension);

// The soft-track export of the stored project (nothing when it is gone or
// the user declines the file); the caller set isTestExport.
void exportSoftTracks(const Environment& env, const std::shared_ptr<BurnViewModel>& viewModel,
                      const QString& projectId);
// The burned-in export: the style override is built first when the preview
// style is SRT.
void startHardBurn(const Environment& env, const std::shared_ptr<BurnViewModel>& viewModel, const QString& projectId);
// The style override from the burn style settings, logged and kept in the model.
void makeForceStyle(BurnViewModel& viewModel);

} // namespace BurnJobs
