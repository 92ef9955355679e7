// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "velkkit/DomainError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PipelinePort;
class ProjectViewModel;

// What a dictionary did to one row: a line per replacement made, the new
// texts where they changed, and the entries skipped on it (their matching
// was stopped by its limit).
struct DictReplaceOutcome {
    QStringList log;
    std::optional<QString> text;
    std::optional<QString> text1;
    QStringList skipped;
};
using DictReplacer = std::function<DictReplaceOutcome(const QString& text, const QString& text1)>;

// The work of other subsystems that a run calls: the other engines, the steps
// after a run (snapshot, merge, re-transcription, dictionaries, translation,
// diarization, processors, export and e-mail), instant translation and the
// presets. The launch's implementation runs each engine; a step it does not
// override does nothing and goes on at once. The pipeline's own steps
// (snapshot, merge, re-transcription) are real here; tests override them to
// watch the chain.
// Main thread; every completion is called on it, once.
class PipelineNeighbours {
public:
    using Done = std::function<void()>;

    virtual ~PipelineNeighbours() = default;

    // Engines other than whisper.cpp; each ends its run in finishTask or cleanTask.
    virtual void runDeepgram(ProjectViewModel& vm, const RTask& task) = 0;
    virtual void runWhisperKit(ProjectViewModel& vm, const RTask& task, const QString& wavPath) = 0;
    virtual void runParakeet(ProjectViewModel& vm, const RTask& task, const QString& wavPath) = 0;
    virtual void runAppleSpeech(ProjectViewModel& vm, const RTask& task, const QString& wavPath) = 0;

    // The spoken language of the project's extracted audio with the Whisper
    // variant engine; none until that engine is there. Any thread.
    virtual std::optional<QString> detectLanguageWithWhisperKit(const RProject&) { return std::nullopt; }

    // The e-mail that a run has started, when the project asks for one.
    virtual void sendStartedEmail(ProjectViewModel& vm);

    // After a run, in the order the chain calls them.
    virtual void createAutoSnapshot(const RProject& project);
    // The repeated rows found (merged, or only marked); none without a latest task.
    virtual std::optional<QList<RSubtitle>> mergeAfterRun(const RProject& project, bool markOnly, PipelinePort& port);
    virtual void runAutoRetrans(const RProject& project, ProjectViewModel& vm, Done done);
    virtual void applyAutoDictionary(const RProject& project, ProjectViewModel& vm, Done done);
    // Completes on success and on failure.
    virtual void translateOnFinish(const RProject& project, ProjectViewModel& vm, Done done);
    // Whether the on-device diarization can run on this machine; without it
    // the diarization step is passed over, as on a system without the toolkit.
    virtual bool hasOnDeviceDiarization() { return false; }
    // Completes on every outcome.
    virtual void diarizeProject(const RProject&, const RTask&, const QString& /*audioPath*/, Done done) { done(); }
    virtual void runAutoJsProcessor(const RProject& project, Done done);
    virtual void runAutoLLMProcessor(const RProject& project, ProjectViewModel& vm, Done done);
    // Completes once every piece of the export is written or has failed; not
    // at all when the export was cancelled (the application quits).
    virtual void autoExportResults(ProjectViewModel& vm, Done done);
    virtual void sendResultEmail(ProjectViewModel& vm);

    // Stops the translation view model of the project's run when it holds
    // one (its state becomes interrupting); false when it holds none.
    virtual bool interruptTranslation(ProjectViewModel&) { return false; }
    // Stops the LLM role the step after the project's run started (its end
    // lets the chain go on); false when none runs.
    virtual bool interruptLLMProcessor(ProjectViewModel&) { return false; }

    // Translates new rows in the background with the project's automatic
    // translation; throws DomainError when the translation cannot start.
    virtual void translateRowsSilently(const QList<RSubtitle>&, ProjectViewModel&) {}

    // --- What the steps after a run need of the dictionaries, translation,
    // scripts and LLM roles; until they arrive there is nothing to apply.
    // The dictionary group's replacement of one row's texts, callable from
    // any thread; none when the group has no entry.
    virtual DictReplacer dictionaryReplacer(qint64 /*group*/) { return {}; }
    // The one message naming the entries a run of the replacer skipped and
    // on how many rows, from each row's skipped entries; empty for none.
    virtual QString dictionarySkipMessage(const QList<QStringList>& /*skippedPerRow*/) { return {}; }
    // Translates the rows with the project's translation and calls done on
    // the main thread when it ends; throws DomainError when it cannot start.
    virtual void translateRows(const QList<RSubtitle>&, ProjectViewModel&, Done done) { done(); }
    // Runs the script processor with this key over the rows in the
    // background, writing the rows it changes, and calls done on the main
    // thread with its one-line summary once it has ended; false (done not
    // called) when there is no such processor.
    using JsDone = std::function<void(const QString& summary)>;
    virtual bool runJsProcessor(const QString& /*key*/, const QList<RSubtitle>&, JsDone /*done*/) { return false; }
    virtual bool isLLMBatchRunning() { return false; }
    // Runs the LLM role with this key over the rows and calls done when it
    // ends; false (done not called) when there is no such role. The key
    // "MacOS26Summary" asks for the system's own model, where there is one.
    virtual bool runLLMRole(const QString& /*key*/, const RProject&, const RTask&, const QList<RSubtitle>&, Done) {
        return false;
    }

    // --- What the automatic export and e-mail need of the mail sender and
    // the templates.
    // Sends a mail (recipients separated by ";") in the background and calls
    // done on the main thread with finished or error. Without a sender every
    // mail fails.
    virtual void sendMail(const QString& /*to*/, const QString& /*subject*/, const QString& /*body*/,
                          const std::optional<QString>& /*attachmentPath*/, std::function<void(RSendMailState)> done) {
        done(RSendMailState::error);
    }
    // What an export through a template into a folder came to: the file
    // written, or none (no such template); the error when the template or
    // the write failed; cancelled when the render was stopped (the quit), and
    // then nothing was written.
    struct TemplateExported {
        std::optional<QString> file;
        std::optional<DomainError> error;
        bool cancelled = false;
    };
    // Exports the project through the template into the folder, the render
    // off the main thread, and calls done with the outcome.
    virtual void exportTemplateToFolder(const RProject&, const QString& /*templateId*/, const QString& /*folder*/,
                                        std::function<void(const TemplateExported&)> done) {
        done({});
    }
    // The template's text for the project; empty when it cannot be rendered.
    virtual QString renderTemplate(const QString& /*templateId*/, const RProject&) { return {}; }

    // Speakers from a diarization result file, when the project has one.
    virtual void applyPyannoteResultIfPresent(const RProject&) {}
    // Copies settings that differ from the project's preset into the system preset.
    virtual void saveChangedSettingsToSystemPreset(const RProject&) {}
};
