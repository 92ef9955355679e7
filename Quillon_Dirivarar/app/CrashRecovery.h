// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "pipeline/BatchJournal.h"

#include <QList>
#include <QString>

#include <functional>

class EditorTabHost;
class QWidget;

// What a launch after a crash gives back: the batches the crash cut off,
// each named with what it had done and what not and offered to start again,
// and the editors that were open, opened again. The launch calls it; main
// thread.
namespace CrashRecovery {

// How the notice names the kind ("Batch Translate").
QString batchName(BatchKind kind);
// The notice of a cut batch: its name, how many of its projects were done,
// and the names of those not done (still stored).
QString cutBatchText(const BatchJournal::Entry& entry);
// The projects of the entry not done that are still stored, in its order.
QList<RProject> projectsLeft(const BatchJournal::Entry& entry);
// The entries with every project whose own record shows its step over
// counted as done. Batch Start and Download note what left their queue a
// moment after the record says so, and a bulk slice after its write: a crash
// in between leaves a journal behind the store, and a finished project named
// as not done (and refused by Start Again).
QList<BatchJournal::Entry> withRecordsDone(QList<BatchJournal::Entry> entries);
// The entries with the downloads the end cut off (`cut`, paused by the
// launch's repair) that no entry has: a download started one at a time (a
// project's own button, an address added) keeps no journal, and is named as
// a download of its own.
QList<BatchJournal::Entry> withCutDownloads(QList<BatchJournal::Entry> entries, const QStringList& cut);

// Starts the kind again over the projects left (the detail as the entry
// keeps it: the group of a move).
using StartAgain = std::function<void(BatchKind kind, const QList<RProject>& projects, const QString& detail)>;
// Each entry in an alert of its own over the window, one after another once
// the event loop runs: "Start Again" (when projects are left) starts it over
// them, Close leaves them as they are. Nobody asked for it at that moment:
// it leaves the keyboard where the person types and takes no key until the
// person clicks it or moves the keyboard to it.
void tellCutBatches(const QList<BatchJournal::Entry>& entries, StartAgain startAgain, QWidget* over);

// The editors open now, by project, and whether each is in a window of its
// own: kept in "editors.open" in the data folder while the program runs and
// removed at its clean end, so the one found at a launch is what a crash left.
struct OpenEditor {
    QString projectId;
    bool ownWindow = false;
};
QString openEditorsPath();
// The record a crash left, read and removed; empty when there is none.
QList<OpenEditor> takeOpenEditors();
// Writes the record again each time the host's pages change, the keys that
// are projects only.
void recordOpenEditors(EditorTabHost& host);
// The program ends cleanly: its record goes.
void forgetOpenEditors();

} // namespace CrashRecovery
