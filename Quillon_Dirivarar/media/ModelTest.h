// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"
#include "data/RProject.h"
#include "velkkit/CancelToken.h"

#include <QString>

// What one test run of a speech model found, for its report.
struct ModelTestResult {
    QString taskId;
    QString modelKey;
    bool coreMLActive = false;
    QString lang;
    qint64 totalUseTime = 0; // whole seconds
    QString transcription;
};

namespace MediaKit {

// Tests a whisper.cpp model of the catalogue on the system project
// "sys.compile": the project's audio is extracted first when it has none (or
// its file is gone), then a new task of the project transcribes it with the
// model file (the model's fileName in the models folder), in English, or with
// the language detected for an imported (local) model. The task keeps the
// language, the time taken and the text. The model's isTesting is on while the
// run lasts. Blocks; throws DomainError: 4020 without the system project, the
// extraction's errors, 4050 when the model file cannot be loaded or the run
// fails, and a cancelled run throws 4050 too. On Linux there is no encoder to
// compile, so a compile run is this same transcription. threads 0 lets the
// run choose (half the processors, at most four).
ModelTestResult testModel(const RModel& model, const CancelToken& cancel = {}, int threads = 0);

// Whether a test project's audio has to be extracted before a run: it never
// was (the project is new or has no audio address), or its local file is gone.
bool needsAudioExtraction(const RProject& project);

// The report shown after a test: the model, a line for an active encoder, the
// language, the time taken, a rule and the recognised text, on separate lines.
QString modelTestReportText(const ModelTestResult& result);
// The time taken as the report and its notification show it.
QString modelTestDurationText(qint64 seconds);

} // namespace MediaKit
