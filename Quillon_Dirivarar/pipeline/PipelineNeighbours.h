// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ProjectViewModel;

// The work of other subsystems that a run calls: the other engines, the steps
// after a run (snapshot, merge, re-transcription, dictionaries, translation,
// diarization, processors, export and e-mail), instant translation and the
// presets. Each subsystem overrides its own calls when it arrives; until then
// a step does nothing and goes on at once, and an engine that is not there
// refuses the run. Main thread; every completion is called on it, once.
class PipelineNeighbours {
public:
    using Done = std::function<void()>;

    virtual ~PipelineNeighbours() = default;

    // Engines other than whisper.cpp; each ends its run in finishTask or cleanTask.
    virtual void runDeepgram(ProjectViewModel& vm, const RTask& task);
    virtual void runWhisperKit(ProjectViewModel& vm, const RTask& task, const QString& wavPath);
    virtual void runParakeet(ProjectViewModel& vm, const RTask& task, const QString& wavPath);
    virtual void runAppleSpeech(ProjectViewModel& vm, const RTask& task, const QString& wavPath);

    // The spoken language of the project's extracted audio with the Whisper
    // variant engine; none until that engine is there. Any thread.
    virtual std::optional<QString> detectLanguageWithWhisperKit(const RProject&) { return std::nullopt; }

    // The e-mail that a run has started, when the project asks for one.
    virtual void sendStartedEmail(ProjectViewModel&) {}

    // After a run, in the order the chain calls them.
    virtual void createAutoSnapshot(const RProject&) {}
    // The repeated rows found (merged, or only marked).
    virtual QList<RSubtitle> mergeAfterRun(const RProject&, bool /*markOnly*/) { return {}; }
    virtual void runAutoRetrans(const RProject&, ProjectViewModel&, Done done) { done(); }
    virtual void applyAutoDictionary(const RProject&, ProjectViewModel&, Done done) { done(); }
    // Completes on success and on failure.
    virtual void translateOnFinish(const RProject&, ProjectViewModel&, Done done) { done(); }
    // Completes on every outcome.
    virtual void diarizeProject(const RProject&, const RTask&, const QString& /*audioPath*/, Done done) { done(); }
    virtual void runAutoJsProcessor(const RProject&) {}
    virtual void runAutoLLMProcessor(const RProject&, ProjectViewModel&, Done done) { done(); }
    virtual void autoExportResults(ProjectViewModel&) {}
    virtual void sendResultEmail(ProjectViewModel&) {}

    // Stops the translation view model of the project's run when it holds
    // one (its state becomes interrupting); false when it holds none.
    virtual bool interruptTranslation(ProjectViewModel&) { return false; }

    // Translates new rows in the background with the project's automatic
    // translation; throws DomainError when the translation cannot start.
    virtual void translateRowsSilently(const QList<RSubtitle>&, ProjectViewModel&) {}

    // Speakers from a diarization result file, when the project has one.
    virtual void applyPyannoteResultIfPresent(const RProject&) {}
    // Copies settings that differ from the project's preset into the system preset.
    virtual void saveChangedSettingsToSystemPreset(const RProject&) {}
};
