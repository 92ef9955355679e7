// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QString>

#include <functional>

class ProjectViewModel;

// What a run hands on by itself when the project asks for it: the e-mail that
// it started, the export of its result into a folder (SRT, templates, the
// extracted WAV) and the e-mail with the result. Main thread; mails go out
// through the neighbours' sender and their outcome is stored on the project.
class ResultDelivery {
public:
    ResultDelivery() = delete;

    static void sendStartedEmail(ProjectViewModel& vm);
    // The pieces in their order: SRT written at once, templates through the
    // neighbours (rendered off the main thread); then done, on the main
    // thread. A cancelled render (the quit) ends the export without done.
    static void autoExportResults(ProjectViewModel& vm, std::function<void()> done = {});
    static void sendResultEmail(ProjectViewModel& vm);
    // The media name of subjects and file names: the file name without folder and extension.
    static QString mediaName(const RProject& project);
};
