// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/PocketsphinxModels.h"

#include <QString>

#include <optional>

class ProjectViewModel;
struct RTask;

// What runs of the system recognizer are given: where its models lie and,
// when set, a JSGF grammar that limits what it recognises.
struct SystemSpeechSetup {
    PocketsphinxModels models;
    QString grammar;
};

// The system recognizer's run of a task whose 16 kHz mono WAV is at
// mediaPath: checks that the task's locale (modelKeyApple) has an installed
// model, recognises the whole file in the background with progress, groups the
// words into sentences (breaking at pauses, since the recognizer gives no
// punctuation), writes them as rows through the project view model and
// finishes the task; a failure or a cancel cleans the task up. Main thread;
// returns once the background run has started.
void runAppleSpeechTask(ProjectViewModel& vm, const RTask& task, const QString& mediaPath,
                        const SystemSpeechSetup& setup);

// The error of a locale the recognizer cannot use, as a sentence to show: no
// model installed for it, naming the Debian package that installs one when a
// package is known. None when it can. "en_US" and "en-US" are the same locale.
std::optional<QString> localeProblem(const PocketsphinxModels& models, const QString& localeId);
