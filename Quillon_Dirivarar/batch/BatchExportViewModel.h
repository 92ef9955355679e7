// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/BatchExportKit.h"
#include "velkkit/WorkHandle.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <optional>

struct RecordChange;

// What the batch export shows and asks: the folder and save panels, its
// alerts and the file manager.
class BatchExportPort {
public:
    virtual ~BatchExportPort() = default;
    virtual std::optional<QString> chooseFolder() = 0;
    // The save panel, its name field preset (empty for none).
    virtual std::optional<QString> chooseSaveFile(const QString& proposedName) = 0;
    virtual void showAlert(const QString& message) = 0;
    // The same for a failure, under the error icon.
    virtual void showFailure(const QString& message) { showAlert(message); }
    // The target check's question before files are replaced; true for Replace.
    virtual bool confirmReplace(const QString& question) = 0;
    // Opens the folder and selects the files in the file manager.
    virtual void openFolderSelecting(const QString& folder, const QStringList& files) = 0;
    virtual void revealFile(const QString& file) = 0;
};

// The state of one batch export window: the projects in export order, the
// templates it offers, and the run. The settings (output kind, template,
// strategy, hidden speakers) are read when they are used. A run reads and
// writes on the runner; the window shows its progress and may cancel it, and
// a second run cannot start while one is under way.
class BatchExportViewModel : public QObject {
    Q_OBJECT
public:
    BatchExportViewModel(QList<RProject> projects, BatchExportPort& port, WorkRunner runner, QObject* parent = nullptr);
    ~BatchExportViewModel() override;

    bool winCloseMark() const { return m_winCloseMark; }
    void toggleWinCloseMark();

    const QList<RProject>& projects() const { return m_projects; }
    // Moves the projects at the offsets to the drop offset (an offset in the
    // list before the move), keeping their order.
    void moveProjects(QList<int> offsets, int destination);

    // The templates with a menu name, in database order; kept current.
    const QList<RTemplate>& templateMenus() const { return m_templateMenus; }

    // The whole export: settings, panel, dispatch, then the run on the runner.
    void exportProjects();
    bool isRunning() const { return m_running; }
    double progress() const { return m_progress; }
    void cancel();
    // What the last run did: files written, projects without a transcript,
    // erased rows left out; empty before the first run and while one runs.
    const QString& summary() const { return m_summary; }

    // The template of the stored key, when one exists.
    static std::optional<RTemplate> chosenTemplate();

signals:
    void winCloseMarkChanged();
    void projectsChanged();
    void templateMenusChanged();
    void runningChanged(bool running);
    void progressChanged(double value);
    void summaryChanged(const QString& summary);
    // After a run's result was shown.
    void finished(const BatchExport::Result& result);

private:
    void reloadTemplates();
    void followProjects(const RecordChange& change);
    void report(const BatchExport::Result& result);
    void setRunning(bool running);

    QList<RProject> m_projects;
    BatchExportPort& m_port;
    WorkRunner m_runner;
    QList<RTemplate> m_templateMenus;
    bool m_winCloseMark = false;
    bool m_running = false;
    double m_progress = 0;
    QString m_summary;
    std::optional<WorkHandle> m_run;
    // The run's batch journal entry (BatchJournal).
    QString m_journal;
};
