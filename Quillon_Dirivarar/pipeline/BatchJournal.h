// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Every kind of work the program does over a list of projects beside the
// person (the batch actions of the project list and of the batch panel, and
// the project list's bulk work). A kind added here is named by the next
// launch when a crash cuts it off: give it its name and its way to start
// again in the launch (app/CutBatches).
#define BATCH_KIND_CASES(X)                                                                                            \
    X(transcription) /* Batch Start: the run queue */                                                                  \
    X(translation)   /* Batch Translate */                                                                             \
    X(export_)       /* Batch Export */                                                                                \
    X(download)      /* the batch panel's Download */                                                                  \
    X(deleting)      /* Delete of many projects */                                                                     \
    X(resetting)     /* Reset of many projects */                                                                      \
    X(moving)        /* moving many projects to a group */

enum class BatchKind {
#define QUILLON_BATCH_KIND(name) name,
    BATCH_KIND_CASES(QUILLON_BATCH_KIND)
#undef QUILLON_BATCH_KIND
};

// Every kind, in the order above.
QList<BatchKind> allBatchKinds();
// The kind's stored key ("transcription", "export").
QString batchKindKey(BatchKind kind);
std::optional<BatchKind> batchKindOfKey(const QString& key);

// The batches under way, each in a file of its own under the journal folder
// ("<folder>/<id>.json": its kind, its projects in order, those it has done,
// and what it needs to start again, such as the group of a move). A batch is
// begun before its first project and ended after its last, or when the person
// stops it; what a crash leaves behind is read by the next launch. Without a
// folder (tests, a launch that has none) nothing is written. Any thread.
namespace BatchJournal {

struct Entry {
    QString id;
    BatchKind kind = BatchKind::transcription;
    QStringList projects;
    QStringList done;
    QString detail;
    // The projects not done, in order.
    QStringList notDone() const;
};

// Where the entries are written; empty: nowhere.
void setFolder(const QString& folder);
QString folder();
// A new entry over the projects; its id, empty when none is written (no
// folder, no projects). A file the disk refuses is logged: the batch runs on
// without it, only its crash would go untold.
QString begin(BatchKind kind, const QStringList& projectIds, const QString& detail = {});
// The project of the entry is done (a second call for it does nothing).
// Its file is written now, or, with `write` false, at the next flush: work
// that marks many at a time flushes once a slice, so that its file holds
// what the program had done whenever the main thread is not in a slice.
void done(const QString& id, const QString& projectId, bool write = true);
void flush(const QString& id);
// The entry's work is over: its file goes.
void end(const QString& id);
// The entries under way now, by id (for the tests and the launch's checks).
std::optional<Entry> entry(const QString& id);
QList<Entry> running();
// The entries an earlier run left in the folder, read and removed: the
// launch calls it once, before any batch begins.
QList<Entry> takeLeftBehind();

} // namespace BatchJournal
