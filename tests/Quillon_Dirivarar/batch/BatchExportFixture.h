// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "batch/BatchExportViewModel.h"
#include "support/TestWork.h"

#include <QFile>

// What the batch export asked and showed.
class RecordingBatchPort : public BatchExportPort {
public:
    // The scripted answer of the folder panel. Left as nullopt, the default, it plays the user
    // cancelling the panel; file does the same for the save panel.
    std::optional<QString> folder;
    std::optional<QString> file;
    QStringList panels; // "folder" or "save:" + the proposed name
    QStringList alerts;
    QList<QPair<QString, QStringList>> opened;
    QStringList revealed;

    std::optional<QString> chooseFolder() override {
        panels << QStringLiteral("folder");
        return folder;
    }
    std::optional<QString> chooseSaveFile(const QString& proposedName) override {
        panels << QStringLiteral("save:") + proposedName;
        return file;
    }
    void showAlert(const QString& message) override { alerts << message; }
    // The target check's questions, answered with replace.
    QStringList questions;
    bool replace = true;
    bool confirmReplace(const QString& question) override {
        questions << question;
        return replace;
    }
    void openFolderSelecting(const QString& f, const QStringList& files) override { opened.append({f, files}); }
    void revealFile(const QString& f) override { revealed << f; }
};

// The editor fixture's database with more projects, each with a task of rows.
class BatchExportTest : public EditorTest {
protected:
    // A project with a latest task holding the rows (none: no task at all).
    RProject addProject(const QString& id, const QString& fileName, const std::optional<QList<RowSpec>>& rows) {
        RProject p;
        p.projectId = id;
        p.fileName = fileName;
        // The task and the project that links to it go in with one write. An empty row list still
        // makes a finished task, which is a different case from nullopt, where the project has no
        // task.
        ObjectStore::write([&](WriteTxn& txn) {
            if (rows) {
                RTask t;
                t.taskId = id + QStringLiteral("-task");
                t.project = Link<RProject>(id);
                t.state = TaskState::finished;
                p.latestTask = Link<RTask>(t.taskId);
                txn.add(t);
            }
            txn.add(p);
        });
        // The shared project member lends its id while addRows runs, so the rows belong to the new
        // project. It is put back afterwards, as later addRows calls in a test mean the fixture's
        // own project.
        if (rows) {
            const RProject saved = project;
            project.projectId = id;
            addRows(*rows, id + QStringLiteral("-task"));
            project = saved;
        }
        return p;
    }

    // A file that cannot be opened reads as "<missing>", so a failed comparison tells it from an
    // empty file.
    static QString contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
    }

    // Runs the job to its end on the calling thread, with a token nobody cancels and no progress
    // callback. Job fields without a parameter here, such as showSpeaker, keep their defaults.
    BatchExport::Result runJob(BatchExport::Operation operation, const QList<RProject>& projects, const QString& target,
                               std::optional<RTemplate> tmpl = std::nullopt) {
        BatchExport::Job job;
        job.operation = operation;
        job.projects = projects;
        job.tmpl = std::move(tmpl);
        job.target = target;
        return BatchExport::run(job, CancelToken(), {});
    }

    // Makes the folder on the first call; later calls return the same path and leave its files
    // alone, so tests may call it again in their checks.
    QString outDir() {
        const QString path = m_dir.filePath(QStringLiteral("out"));
        QDir().mkpath(path);
        return path;
    }
};
