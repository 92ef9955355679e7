// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/ProjectTranslation.h"

#include "editor/TaskEditorViewModel.h"
#include "pipeline/BatchJournal.h"
#include "pipeline/ProjectKit.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "translation/TranslatePort.h"
#include "velkkit/DomainError.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// What a batch's runs tell, gathered in place of alerts and notices, each
// text once.
class GatheringPort : public TranslatePort {
public:
    // Alerts and toasts land in one list in the order they come, so a project's problem text can
    // hold both kinds.
    void showErrorAlert(const QString& message) override { add(message); }
    // Notes the wish and opens nothing; finish opens the real preferences through the lent port,
    // once for the batch however many projects asked.
    void openTranslatePreferences() override { preferencesWanted = true; }
    void showToast(const QString& text) override { add(text); }
    // Not asked on the batch road, which chooses its rows itself.
    bool confirmWarning(const QString&, const QString&) override { return true; }

    // The comparison is exact: ten rows failing with the same message leave one entry, while two
    // messages that differ by one character both stay.
    void add(const QString& text) {
        if (!text.isEmpty() && !told.contains(text))
            told.append(text);
    }

    QStringList told;
    bool preferencesWanted = false;
};

} // namespace

// One batch: its projects one after another, each in a translation model of
// its own over the gathering port.
class ProjectTranslation::Batch {
public:
    // The batch's own services repeat the lent ones with the port swapped for m_port, so its
    // models use the same network and engines but report to the batch. The values are matched by
    // position and must keep this order.
    Batch(ProjectTranslation& owner, TranslateServices& lent, QList<BatchItem> items,
          std::function<void(qsizetype)> progress, std::function<void(const BatchProblems&)> done)
        : m_owner(owner), m_lent(lent), m_services{m_port,
                                                   lent.network,
                                                   lent.onDevice,
                                                   lent.onDeviceSessions,
                                                   lent.asTranslationEntries,
                                                   lent.otherEngines,
                                                   lent.saveChangedSettingsToSystemPreset},
          m_items(std::move(items)), m_progress(std::move(progress)), m_done(std::move(done)) {
        // All ids are entered before the first run; each is marked done as its project ends or is
        // passed over, and finish or cancel ends the entry.
        QStringList ids;
        for (const BatchItem& item : m_items)
            ids.append(item.project.projectId);
        m_journal = BatchJournal::begin(BatchKind::translation, ids);
    }

    // A handle that does not keep the batch going: it expires when finish or cancel drops m_alive,
    // and has to be tested before the batch pointer is used.
    std::weak_ptr<bool> alive() const { return m_alive; }

    // Starts at most one run and returns; that run's end comes back through oneEnded, which calls
    // this again. The loop turns just to pass over projects that are gone. With A, B (deleted) and
    // C, the first call starts A, the second skips B and starts C, and the third finds the list
    // empty and finishes.
    void next() {
        while (!m_items.isEmpty()) {
            // Taken out before its run starts, so m_items holds just the projects not begun, which
            // is what stop reports on.
            const BatchItem item = m_items.takeFirst();
            // The item's copy may be old when its turn comes, so the project is read again and the
            // run gets the stored one; the task stays the item's.
            const std::optional<RProject> project = ObjectStore::object<RProject>(item.project.projectId);
            if (!project || project->state == ProjectState::deleted) {
                LogMan::app().info(QStringLiteral("batch translate: project gone, passed over ") +
                                   item.project.projectId);
                BatchJournal::done(m_journal, item.project.projectId);
                continue;
            }
            QList<RSubtitle> rows = ProjectKit::activeSubtitles(item.task.taskId);
            ProjectKit::sortInCueOrder(rows);
            // Has to come before the run: whatever is left here would be reported as this
            // project's problem.
            m_port.told.clear();
            m_current = project->projectId;
            m_model = std::make_shared<TranslateTaskViewModel>(m_services, nullptr);
            // The callback holds a bare this, and a cancelled run can still report its end, so the
            // handle is tested before any member is touched.
            const std::weak_ptr<bool> alive = m_alive;
            m_model->translateProjectRows(*project, item.task, rows, [this, alive, id = project->projectId] {
                if (alive.expired())
                    return;
                oneEnded(id);
            });
            return;
        }
        finish();
    }

    // The person's stop: the projects not begun are told as such, the run
    // under way is interrupted and ends the batch as it ends.
    void stop() {
        for (const BatchItem& item : std::as_const(m_items))
            m_problems.insert(item.project.projectId, Texts::textStoppedBeforeItsTurn());
        m_items.clear();
        // Set when interrupt returns true, so that oneEnded can tell a run cut short from one that
        // ended by itself.
        if (m_model && m_model->interrupt())
            m_interrupted = m_current;
    }

    // Stopped by the person or by the program's end: no crash to tell of.
    void cancel() {
        // The name is emptied as the entry is ended, so the entry is not ended twice when
        // interruptAll and later the destructor both cancel this batch.
        BatchJournal::end(std::exchange(m_journal, {}));
        // Dropped before the interrupt: should that make the run report its end, the callback
        // finds the handle expired and neither oneEnded nor done is reached.
        m_alive.reset();
        m_items.clear();
        if (m_model)
            m_model->interrupt();
    }

private:
    // Gathered texts win over the stop: a run interrupted after a failed row reports the failure,
    // and the stop text is used when nothing was told. A project with neither gets no entry in
    // m_problems.
    void oneEnded(const QString& projectId) {
        BatchJournal::done(m_journal, projectId);
        if (!m_port.told.isEmpty())
            m_problems.insert(projectId, m_port.told.join(QLatin1Char(' ')));
        else if (projectId == m_interrupted)
            m_problems.insert(projectId, Texts::textStoppedWhileItWasBeingTranslated());
        if (m_progress)
            m_progress(++m_ended);
        // Carried over before the port's flag is cleared, so one project's wish lasts through the
        // runs after it.
        m_preferences = m_preferences || m_port.preferencesWanted;
        m_port.preferencesWanted = false;
        next();
    }

    void finish() {
        BatchJournal::end(std::exchange(m_journal, {}));
        // Expired before done is called, so a stop made from inside done does nothing.
        m_alive.reset();
        m_model.reset();
        if (m_preferences)
            m_lent.port.openTranslatePreferences();
        if (m_done)
            std::exchange(m_done, {})(m_problems);
        // Comes last, since it arranges for this batch to be destroyed.
        m_owner.batchEnded(this);
    }

    ProjectTranslation& m_owner;
    TranslateServices& m_lent;
    GatheringPort m_port;
    TranslateServices m_services;
    QList<BatchItem> m_items;
    std::function<void(qsizetype)> m_progress;
    std::function<void(const BatchProblems&)> m_done;
    BatchProblems m_problems;
    QString m_current;
    QString m_interrupted;
    qsizetype m_ended = 0;
    bool m_preferences = false;
    std::shared_ptr<TranslateTaskViewModel> m_model;
    // Expires when the batch ends or is stopped: a run's late end then does nothing here.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QString m_journal;
};

ProjectTranslation::ProjectTranslation(TranslateHUB& hub) : m_hub(hub) {}

// Cancelling first makes late ends of runs harmless once the batches are destroyed; done is not
// called for them.
ProjectTranslation::~ProjectTranslation() {
    for (const auto& batch : m_batches)
        batch->cancel();
}

// The first run starts before this returns. With an empty list, or when every project is gone,
// done is called within this call and the returned function does nothing.
std::function<void()> ProjectTranslation::translateTasks(const QList<BatchItem>& items,
                                                         std::function<void(qsizetype)> progress,
                                                         std::function<void(const BatchProblems&)> done) {
    m_batches.push_back(std::make_unique<Batch>(*this, m_hub.services(), items, std::move(progress), std::move(done)));
    // The pointer stays good when the vector grows or closes a gap, since the vector moves the
    // owners and not the batches.
    Batch* batch = m_batches.back().get();
    const std::weak_ptr<bool> alive = batch->alive();
    batch->next();
    return [batch, alive] {
        if (!alive.expired())
            batch->stop();
    };
}

// The call is queued on m_context, so it is dropped if this object goes first. The batch is looked
// up by address because its place in the vector may have changed by then.
void ProjectTranslation::batchEnded(Batch* batch) {
    // Let go a turn later: the batch's own call is still on the stack.
    QMetaObject::invokeMethod(
        &m_context,
        [this, batch] {
            const auto it = std::find_if(m_batches.begin(), m_batches.end(),
                                         [batch](const std::unique_ptr<Batch>& b) { return b.get() == batch; });
            if (it != m_batches.end())
                m_batches.erase(it);
        },
        Qt::QueuedConnection);
}

// The empty callback means the caller is not told when the rows have ended; translateRows makes
// the same call with one.
void ProjectTranslation::translateRowsSilently(const QList<RSubtitle>& rows, ProjectViewModel& vm) {
    m_hub.taskViewModel(vm.projectId, nullptr)->translateRowsSilently(rows, &vm, std::nullopt, {});
}

void ProjectTranslation::translateRows(const QList<RSubtitle>& rows, ProjectViewModel& vm, std::function<void()> done) {
    m_hub.taskViewModel(vm.projectId, nullptr)->translateRowsSilently(rows, &vm, std::nullopt, std::move(done));
}

bool ProjectTranslation::interruptTranslation(ProjectViewModel& vm) {
    // Looks the model up without making one, so a stop for a project that has none returns false
    // and leaves nothing behind.
    const auto model = m_hub.existing(vm.projectId);
    return model && model->interrupt();
}

std::shared_ptr<TranslateTaskViewModel> ProjectTranslation::editorModel(TaskEditorViewModel& editor) {
    if (const auto kept = m_editorModels.value(&editor))
        return kept;
    auto model = m_hub.taskViewModel(editor.project().projectId, &editor);
    m_editorModels.insert(&editor, model);
    // Without this a later editor at the same address would be given the old editor's model. The
    // pointer serves as a key alone, because the editor is already being destroyed when the signal
    // comes.
    QObject::connect(&editor, &QObject::destroyed, &m_context, [this, key = &editor] { m_editorModels.remove(key); });
    return model;
}

void ProjectTranslation::translateSelection(TaskEditorViewModel& editor) {
    const auto model = editorModel(editor);
    TranslateTaskViewModel::takeSourceLanguage(editor.project().projectId);
    // Read after takeSourceLanguage, and preferred to the editor's copy, which stands in when the
    // store has no such project.
    const RProject project = ObjectStore::object<RProject>(editor.project().projectId).value_or(editor.project());
    try {
        if (project.autoTransEngine == TransEngine::appleTranslate ||
            project.autoTransEngine == TransEngine::appleTranslate26)
            model->startAppleTranslation(project.autoTransFrom, project.autoTransTo);
        else
            model->startTranslate(project, editor.task(), project.autoTransFrom, project.autoTransTo, true);
    } catch (const DomainError& error) {
        LogMan::app().error(QStringLiteral("translate: ") + error.localizedDescription());
        model->services().port.showToast(error.localizedDescription());
    }
}

bool ProjectTranslation::interruptTranslation(TaskEditorViewModel& editor) {
    const auto model = m_editorModels.value(&editor);
    return model && model->interrupt();
}

void ProjectTranslation::translateLiveRows(TaskEditorViewModel& editor, const QList<RSubtitle>& rows,
                                           const RProject& project, std::function<void()> done) {
    // Passes the caller's project and no project view model, the reverse of what the pipeline's
    // calls pass.
    editorModel(editor)->translateRowsSilently(rows, nullptr, project, std::move(done));
}

// Editor models stay registered after the interrupt, and cancelled batches stay in the list until
// this object is destroyed.
void ProjectTranslation::interruptAll() {
    for (const auto& model : std::as_const(m_editorModels))
        model->interrupt();
    for (const auto& batch : m_batches)
        batch->cancel();
}
