// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppPipeline.h"

#include "analysis/ProjectDiarization.h"
#include "app/AppServices.h"
#include "dict/DictManager.h"
#include "engines/coreml/ParakeetRun.h"
#include "engines/coreml/WhisperKitRun.h"
#include "exchange/DiarizationHandoff.h"
#include "exchange/ExchangePort.h"
#include "exchange/MailKit.h"
#include "media/MediaKit.h"
#include "pipeline/ProjectKit.h"
#include "pipeline/ProjectMediaPreparation.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "recognizers/DeepGramClient.h"
#include "recognizers/DeepgramTaskRun.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"
#include "tools/JSPKit.h"
#include "tools/JsDBHelper.h"
#include "tools/TemplateDBHelper.h"
#include "translation/ProjectTranslation.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/VelkAlert.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

// Carries what the pipeline asks for out to the desktop, the engines and the stores, and joins the
// parts in the constructor of AppPipeline. The port turns requests into dialogs, notices and log
// lines; the neighbours start engines, scripts, mail, diarization, translation and template
// exports, and answer later through the callbacks they are given. Much of this goes through
// pointers and hooks that are lent after construction, so these are tested at each use and have a
// fallback, often to do nothing. AppPipeline hands the port and neighbours to the services, sets
// the hooks that need its own members, and loads models, presets and projects last.
void AppPipelinePort::showAlert(const QString& title, const QString& message) {
    MacOSKit::showAlert(title, message);
}

void AppPipelinePort::showFailure(const QString& title, const QString& message) {
    MacOSKit::showFailure(title, message);
}

void AppPipelinePort::sheetAlert(const QString& message, std::function<void()> onDismiss) {
    // With no window of ours in front (the program behind another while a
    // watched folder adds files) the kit's sheet stands on its own.
    MacOSKit::sheetAlert(message, [onDismiss = std::move(onDismiss)](int) {
        // Calling an empty std::function throws, so a caller with nothing to do on dismissal may
        // pass none. The button number the kit reports is dropped.
        if (onDismiss)
            onDismiss();
    });
}

void AppPipelinePort::sheetFailure(const QString& message, std::function<void()> onDismiss) {
    MacOSKit::sheetFailure(message, [onDismiss = std::move(onDismiss)](int) {
        if (onDismiss)
            onDismiss();
    });
}

void AppPipelinePort::tellWaitingForRoom(const QString& message) {
    // One sheet follows the waiting files: more of them change its text.
    if (m_waitingForRoom) {
        // The QPointer turns null once the alert is deleted, so a later message opens a new sheet
        // instead of writing to a dead one.
        m_waitingForRoom->setInformativeText(message);
        return;
    }
    m_waitingForRoom = MacOSKit::sheetFailureHeld(message, [](int) {});
}

void AppPipelinePort::endWaitingForRoom() {
    // None waits now: what said so is not left on screen.
    if (m_waitingForRoom)
        m_waitingForRoom->done(0);
}

bool AppPipelinePort::confirmReplace(const QString& question) {
    return MacOSKit::confirmReplace(question, Texts::textReplace());
}

bool AppPipelinePort::confirmWarning(const QString& message, const QString& confirmTitle) {
    return MacOSKit::confirmWarning(message, confirmTitle);
}

void AppPipelinePort::openModelPreferences() {
    if (onOpenModelPreferences)
        onOpenModelPreferences();
    else
        LogMan::app().warn(QStringLiteral("the model preferences were asked for before the preferences exist"));
}

void AppPipelinePort::postNotification(const QString& title, const QMap<QString, QString>& userInfo) {
    if (m_notices) {
        m_notices->postNotification(title, userInfo);
        return;
    }
    // The kit's plain notification takes variants, so the string pairs are copied over; the
    // exchange port above takes them as they are.
    QVariantMap info;
    for (auto it = userInfo.begin(); it != userInfo.end(); ++it)
        info.insert(it.key(), it.value());
    MacOSKit::postNotification(title, false, QString(), info);
}

void AppPipelinePort::reportError(const DomainError& error, const std::optional<QString>& context, bool alert) {
    MErr::report(error, context, alert);
}

void AppPipelinePort::leaveBreadcrumb(const QString& message) {
    LogMan::app().debug(QStringLiteral("breadcrumb app.pelloran: ") + message);
}

// The properties are dropped: only the name of the event is logged. With once set, the name is
// remembered for the life of this port. Two calls for the same event with once set log one line; a
// call without once logs each time and is not remembered, so a later call with once still logs.
void AppPipelinePort::trackEvent(const QString& event, const QMap<QString, QString>&, bool once) {
    if (once) {
        if (m_sentOnce.contains(event))
            return;
        m_sentOnce.append(event);
    }
    LogMan::app().debug(QStringLiteral("usage event ") + event);
}

void AppPipelinePort::playDoneSound() {
    if (onDoneSound)
        onDoneSound();
}

void AppPipelinePort::scheduleRateRequest() {
    if (onRateRequest)
        onRateRequest();
}

void AppPipelinePort::notifyProjectFinished(const QString& projectId) {
    if (m_projectFinished)
        m_projectFinished(projectId);
}

void AppPipelinePort::raiseEditorExportMarks(const QString&) {}

namespace {

// The progress of long work in a window over the one that asked, shown once
// the work has lasted a moment; its Cancel reaches the work.
class ProgressWindow : public WorkProgress {
public:
    // An empty cancel title stands for the system's word for Cancel. The dialog is a child of the
    // working window, so Qt deletes it with that window even while this object lives.
    ProgressWindow(const QString& title, qsizetype total, std::function<void()> cancel, const QString& cancelTitle)
        : m_dialog(new QProgressDialog(title, cancelTitle.isEmpty() ? MText::sysCancel() : cancelTitle, 0, int(total),
                                       MacOSKit::workingWindow())) {
        m_dialog->setObjectName(QStringLiteral("workProgress"));
        m_dialog->setWindowModality(Qt::WindowModal);
        // In milliseconds: work that Qt neither sees nor expects to last longer ends without a
        // window flashing up.
        m_dialog->setMinimumDuration(300);
        // Without these two the dialog would reset and hide itself on reaching the total, though
        // the work may still have something to finish. It stays until it is cancelled or this
        // object goes.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        // The dialog is also the context of the connection, so the stored callback goes when the
        // dialog does.
        QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, [cancel = std::move(cancel)] {
            if (cancel)
                cancel();
        });
        // Qt measures the minimum duration from the first value, so the clock starts here and not
        // at the first update.
        m_dialog->setValue(0);
    }
    // If the parent window took the dialog with it, the pointer is null and the delete does
    // nothing.
    ~ProgressWindow() override { delete m_dialog.data(); }
    void update(qsizetype done) override {
        // Qt handles pending events inside setValue() for a modal dialog, so a click on Cancel,
        // and with it the callback, can run during this call. Callers must be ready for that.
        if (m_dialog)
            m_dialog->setValue(int(done));
    }

private:
    QPointer<QProgressDialog> m_dialog;
};

} // namespace

// The caller owns the result, and dropping it is what takes the window away. It has to be kept for
// as long as the work runs.
std::unique_ptr<WorkProgress> AppPipelinePort::showWorkProgress(const QString& title, qsizetype total,
                                                                std::function<void()> cancel,
                                                                const QString& cancelTitle) {
    return std::make_unique<ProgressWindow>(title, total, std::move(cancel), cancelTitle);
}

// The chosen destination is put to the output check together with the project's media files and
// the file being copied, so the check knows the source as well as the media.
void AppPipelinePort::saveCopyPanel(const QString& path, const QString& name, const RProject& project) {
    const QStringList media = project.mediaFiles() << path;
    MacOSKit::saveCopyPanel(
        path, name, true, [media](const QString& destination) { return OutputTarget::approve(destination, media); },
        project.mediaFolderPath());
}

QStringList systemSpeechModelRoots() {
    return {PocketsphinxModels::systemRoot(), QDir(AppPaths::modelsPath()).filePath(QStringLiteral("pocketsphinx"))};
}

// The network manager is held by reference and must outlive this object and the script runs it
// starts.
AppPipelineNeighbours::AppPipelineNeighbours(QNetworkAccessManager& network, WorkRunner scripts)
    : m_network(network), m_scripts(std::move(scripts)),
      // The distribution's models, and models the user put in the program's models folder.
      m_systemSpeech{PocketsphinxModels(systemSpeechModelRoots()), QString()} {}

DictReplacer AppPipelineNeighbours::dictionaryReplacer(qint64 group) {
    const QList<VDictItem> items = DictManager::shared().loadDictItems(group);
    // An empty function, not one that changes nothing: callers have to test it before they call
    // it.
    if (items.isEmpty())
        return {};
    // The entries are captured by value, so edits to the dictionary during a run do not reach it.
    // Each call builds its own result and only reads the shared list, which is what lets several
    // threads call it.
    return [items](const QString& text, const QString& text1) {
        DictReplaceResult result(text, text1);
        result.applyAll(items);
        return DictReplaceOutcome{result.log, result.result, result.result1, result.skipped};
    };
}

// One tally takes in the lists of all rows, so the message speaks for the whole run and not for
// each row.
QString AppPipelineNeighbours::dictionarySkipMessage(const QList<QStringList>& skippedPerRow) {
    DictSkipTally tally;
    for (const QStringList& skipped : skippedPerRow)
        tally.add(skipped);
    return tally.message();
}

bool AppPipelineNeighbours::runLLMRole(const QString& key, const RProject& project, const RTask& task,
                                       const QList<RSubtitle>& rows, Done done) {
    if (key == QLatin1String("Macos26Summary")) {
        LogMan::app().info(QStringLiteral("on-device summary skipped for project ") + project.projectId +
                           QStringLiteral(": this system has no on-device language model"));
        return false;
    }
    // Without a runner the expression ends at false before done is moved or called, so the caller
    // can still go on by itself.
    return llmRoleRunner && llmRoleRunner(key, project, task, rows, std::move(done));
}

// Closed panels have deleted themselves and left null entries, on which delete does nothing. The
// panels have no parent, so without this loop those still open would outlive the members their
// runs use.
AppPipelineNeighbours::~AppPipelineNeighbours() {
    // A panel owns its run: deleting it stops the script.
    for (const QPointer<QWidget>& panel : std::as_const(m_scriptPanels))
        delete panel.data();
}

// True means that the run was started, not that it is over: the summary comes through done from
// the finished handler. False is returned before a panel is made, and done is then not called.
bool AppPipelineNeighbours::runJsProcessor(const QString& key, const QList<RSubtitle>& rows, JsDone done) {
    const auto script = JsDBHelper::jsProcessor(key);
    if (!script)
        return false;
    RProject project;
    // The project is read from the first row alone, so the rows are taken to belong to one
    // project. With no rows, or a project no longer stored, the script gets a default one.
    if (!rows.isEmpty())
        project = ObjectStore::object<RProject>(rows.first().projectId).value_or(RProject());

    // The panel is no window of its own modality: every window stays usable
    // while the script runs, and Stop interrupts it. It stands above the
    // window that was in front when the run began (transient for it, not
    // owned by it: closing that window must not end the run).
    auto* panel = new QDialog(nullptr, Qt::Dialog);
    panel->setObjectName(QStringLiteral("autoScriptRun"));
    // Closing deletes the panel, and with it the run, which is its child.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowModality(Qt::NonModal);
    panel->setWindowTitle(Texts::textJavascriptProcessor());
    panel->setMinimumWidth(420);
    auto* layout = new QVBoxLayout(panel);
    const QString name = script->displayName();
    auto* label = new QLabel(panel);
    label->setObjectName(QStringLiteral("autoScriptRunText"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setText(Texts::textJavascriptProcessor() + QStringLiteral(": ") + name + u'\n' + project.fileName + u'\n' +
                   MText::sysProcessing());
    layout->addWidget(label);
    auto* bar = new QProgressBar(panel);
    bar->setRange(0, 0); // the run has no measure of its progress
    layout->addWidget(bar);
    auto* button = new QPushButton(MText::sysStop(), panel);
    button->setObjectName(QStringLiteral("autoScriptRunButton"));
    layout->addWidget(button, 0, Qt::AlignRight);

    auto* run = new JSPRun(m_scripts, &m_network, panel);
    // The click handler writes this flag and the finished handler reads it. Each lambda holds its
    // own copy of the pointer, and both copies lead to the same bool.
    auto stoppedByUser = std::make_shared<bool>(false);
    QObject::connect(button, &QPushButton::clicked, panel, [run, panel, button, stoppedByUser] {
        // One button has two uses: Stop while the script runs, Close once it has ended and the
        // panel stayed open.
        if (!run->isRunning()) {
            panel->close();
            return;
        }
        *stoppedByUser = true;
        // Disabled so that a second click cannot ask again; the panel waits for the finished
        // signal before it closes.
        button->setEnabled(false);
        button->setText(MText::sysStopping());
        // The flag is set before this call, so the finished handler finds it even if the signal
        // comes from within stop().
        run->stop();
    });
    // Decides what becomes of the panel, then passes the summary on. A run with neither exception
    // nor refused values closes it. Refused values alone, without an exception, keep it open with
    // the report. After Stop it closes even if the interruption left an exception, which is then
    // found only in the log.
    QObject::connect(run, &JSPRun::finished, panel,
                     [panel, label, bar, button, name, stoppedByUser, done](const JSPOutcome& outcome) {
                         if (!outcome.lastException.isEmpty())
                             LogMan::app().error(QStringLiteral("auto exec js error: ") + outcome.lastException);
                         const QString refused = outcome.refusalReport();
                         if (!refused.isEmpty())
                             LogMan::app().warning(QStringLiteral("auto exec js refused values: ") +
                                                   outcome.refusals.join(QStringLiteral("; ")));
                         if ((outcome.lastException.isEmpty() && refused.isEmpty()) || *stoppedByUser) {
                             // Qt deletes a panel closed this way later, from the event loop, so
                             // the rest of this handler, with the call to done, still runs with
                             // its captures alive.
                             panel->close();
                         } else {
                             // The rows left as they were, or the error, stay in view until
                             // the user closes the panel.
                             bar->hide();
                             label->setText(Texts::textJavascriptProcessor() + QStringLiteral(": ") + name + u'\n' +
                                            outcome.report());
                             // Only the label changes: the click handler above closes the panel
                             // once the run no longer counts as running.
                             button->setText(MText::sysClose());
                             button->setEnabled(true);
                         }
                         // Called after a good run, a stopped one and a failed one alike, so the
                         // caller is not left waiting on an error.
                         if (done)
                             done(outcome.summary);
                     });
    // Drops the entries of panels that are gone, so the list does not grow with each script run.
    m_scriptPanels.removeAll(nullptr);
    m_scriptPanels.append(panel);
    if (QWidget* owner = MacOSKit::askingWindow()) {
        // Asking for the id makes Qt create the native window; until then windowHandle() is null
        // and no transient parent could be set.
        panel->winId();
        if (panel->windowHandle() && owner->window()->windowHandle())
            panel->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    panel->show();
    // Started last, when both handlers are connected and the panel is up, so that even a script
    // that ends at once is heard.
    run->start(false, project, script->content, rows);
    return true;
}

void AppPipelineNeighbours::runDeepgram(ProjectViewModel& vm, const RTask& task) {
    runDeepgramTask(vm, task, m_network, DeepGramClient::defaultHost());
}

void AppPipelineNeighbours::runAppleSpeech(ProjectViewModel& vm, const RTask& task, const QString& wavPath) {
    runAppleSpeechTask(vm, task, wavPath, m_systemSpeech);
}

void AppPipelineNeighbours::runWhisperKit(ProjectViewModel& vm, const RTask& task, const QString& wavPath) {
    WhisperKitRun::runCoreMLWhisperTask(vm, task, wavPath, vm.project.vad);
}

void AppPipelineNeighbours::runParakeet(ProjectViewModel& vm, const RTask& task, const QString& wavPath) {
    ParakeetRun::runParakeetTask(vm, task, wavPath);
}

std::optional<QString> AppPipelineNeighbours::detectLanguageWithWhisperKit(const RProject& project) {
    return WhisperKitRun::detectLanguage(project);
}

void AppPipelineNeighbours::sendMail(const QString& to, const QString& subject, const QString& body,
                                     const std::optional<QString>& attachmentPath,
                                     std::function<void(RSendMailState)> done) {
    // The base class then answers in place of the mail sender, and done goes to it.
    if (!m_mail) {
        PipelineNeighbours::sendMail(to, subject, body, attachmentPath, std::move(done));
        return;
    }
    std::optional<QUrl> attachment;
    if (attachmentPath)
        attachment = QUrl::fromLocalFile(*attachmentPath);
    // The pipeline only learns the state of the mail; the error that the sender gives beside it is
    // dropped here.
    m_mail->sendMail(to, subject, body, attachment,
                     [done = std::move(done)](RSendMailState state, const std::optional<DomainError>&) {
                         if (done)
                             done(state);
                     });
}

// Needs the toolkit, a runner for it and the toolkit's own word that it can work. The null test
// has to come before isAvailable(), which is asked anew each time and not remembered.
bool AppPipelineNeighbours::hasOnDeviceDiarization() {
    return m_diarizer && m_diarizationRunner && m_diarizer->isAvailable();
}

void AppPipelineNeighbours::diarizeProject(const RProject& project, const RTask& task, const QString& audioPath,
                                           Done done) {
    // This test also makes the use of the optional runner below valid. Without diarization the
    // step counts as over at once, so the run goes on; done is called untested and must not be
    // empty.
    if (!hasOnDeviceDiarization()) {
        done();
        return;
    }
    // Only the id is captured, not the project: the rows are read from the store when the callback
    // runs, so edits made during the diarization are seen. A project deleted in the meantime gives
    // an empty list.
    const QString projectId = project.projectId;
    ProjectDiarization::runDiarization(
        *m_diarizationRunner, m_diarizer, task.taskId, audioPath,
        [projectId] {
            const auto fresh = ObjectStore::object<RProject>(projectId);
            return fresh ? ProjectKit::sortedSubtitles(*fresh) : QList<RSubtitle>();
        },
        nullptr, std::move(done));
}

void AppPipelineNeighbours::applyPyannoteResultIfPresent(const RProject& project) {
    if (m_diarization)
        m_diarization->applyPyannoteResultIfPresent(project);
}

void AppPipelineNeighbours::saveChangedSettingsToSystemPreset(const RProject& project) {
    if (m_presets)
        m_presets->saveChangedSettingsToSystemPreset(project);
}

void AppPipelineNeighbours::translateRowsSilently(const QList<RSubtitle>& rows, ProjectViewModel& vm) {
    if (m_translation)
        m_translation->translateRowsSilently(rows, vm);
}

// Without a translation the step ends at once through done, which must not be empty; otherwise the
// run that waits for it would never go on.
void AppPipelineNeighbours::translateRows(const QList<RSubtitle>& rows, ProjectViewModel& vm, Done done) {
    if (!m_translation)
        return done();
    m_translation->translateRows(rows, vm, std::move(done));
}

bool AppPipelineNeighbours::interruptTranslation(ProjectViewModel& vm) {
    return m_translation && m_translation->interruptTranslation(vm);
}

// Works in three steps: the request is read and its target approved here, the text is rendered on
// the runner, and the file is written when the result comes back. Errors are not thrown to the
// caller but arrive in the outcome, and done must not be empty.
void AppPipelineNeighbours::exportTemplateToFolder(const RProject& project, const QString& templateId,
                                                   const QString& folder,
                                                   std::function<void(const TemplateExported&)> done) {
    // The early return below hands this back as it stands: with the error if reading the request
    // failed, and with neither error nor file set if the target was not approved or there is no
    // runner.
    TemplateExported outcome;
    std::optional<TemplateDBHelper::FolderExport> request;
    try {
        request = TemplateDBHelper::readFolderExport(project, templateId, folder);
    } catch (const DomainError& error) {
        outcome.error = error;
    }
    // An export the check refused or the person declined writes nothing; the
    // pieces after it go on.
    if (!request || !m_runner ||
        !OutputTarget::approve(TemplateDBHelper::folderExportPath(*request), project.mediaFiles()))
        return done(outcome);
    // Both lambdas need the request, one to render and one to write, and they run at different
    // times. It is const, so the worker can read it without a lock.
    auto shared = std::make_shared<const TemplateDBHelper::FolderExport>(*std::move(request));
    m_runner->run(
        nullptr, [shared](const CancelToken& cancel) { return TemplateDBHelper::renderFolderExport(*shared, &cancel); },
        std::function<void(const WorkResult<QString>&)>(
            [shared, done = std::move(done)](const WorkResult<QString>& result) {
                TemplateExported outcome;
                // Cancellation is looked at first, so a cancelled render writes no file and is not
                // reported as an error.
                if (result.cancelled) {
                    outcome.cancelled = true;
                } else if (result.error) {
                    outcome.error = result.error;
                } else if (result.value) {
                    // Writing can fail after a good render. The error is caught here so that done
                    // is still called and whatever waits for this export can go on.
                    try {
                        outcome.file = TemplateDBHelper::writeFolderExport(*shared, *result.value);
                    } catch (const DomainError& error) {
                        outcome.error = error;
                    }
                }
                done(outcome);
            }));
}

QString AppPipelineNeighbours::renderTemplate(const QString& templateId, const RProject& project) {
    return TemplateDBHelper::renderTemplate(project, templateId);
}

// Members are built in the order the header declares them, not in the order written here. The
// services are given the port, clock, neighbours and whisper contexts, and the global state and
// groups are built on the services, so moving a declaration could hand out something not yet
// built.
AppPipeline::AppPipeline(AppServices& services, WorkRunner runner, NetworkAccess& network)
    : m_neighbours(network.manager(), runner), m_services{runner,
                                                          m_port,
                                                          m_clock,
                                                          services.sleepPrevention,
                                                          services.fileBook,
                                                          m_neighbours,
                                                          &m_whisperContexts,
                                                          services.newProjects,
                                                          {}},
      m_global(m_services), m_groups(m_global, m_port),
      m_presets(PresetStore::Services{[](const QString& message) { return MacOSKit::confirmDelete(message); },
                                      [](const QString& message) { MacOSKit::showAlert(QString(), message); }}) {
    // A new project takes its preset (named, its group's or the latest one).
    m_services.newProjects.applyPreset = [this](const RProjectPreset& preset, const QString& projectId) {
        // This and the lambdas below hold a pointer to the pipeline. It stays right because the
        // class can be neither copied nor moved.
        m_presets.applyPreset(preset, projectId);
    };
    // Lent only now because the preset store is the last member built, long after the neighbours.
    m_neighbours.setPresets(&m_presets);
    m_neighbours.setRunner(runner);
    // Asked each time and not stored, so a new project goes by the group selected at that moment.
    m_services.newProjects.selectedGroup = [this] { return m_groups.selectedGroup; };
    m_services.newProjects.noteProjectAdded = [this](const QString&, const QString& groupId) {
        m_groups.noteProjectAdded(groupId);
    };
    m_groups.initSystemGroups();
    m_services.prepareAddedProjects = [this](const QList<RProject>& projects, std::function<void()> then) {
        ::prepareAddedProjects(m_services, projects, std::move(then));
    };
    // The first loads come after the hooks above are set, so that anything they set going finds
    // presets, groups and the preparation of added projects in place.
    m_global.refreshModels();
    m_presets.reloadPresets();
    m_global.reloadProjects();
}
