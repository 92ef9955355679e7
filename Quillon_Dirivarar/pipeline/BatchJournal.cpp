// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/BatchJournal.h"

#include "platform/settings/UnreadableFiles.h"
#include "shared/LogMan.h"
#include "velkkit/FileWrite.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QUuid>

namespace {

// Keeps a record on disk of each batch under way, so that one cut off by the program's end can be
// found again with what it had left to do. begin writes a JSON file for the batch, done marks its
// projects one by one, flush writes marks held back, and end removes the file. takeLeftBehind
// later reads the files that belong to no batch in memory. All of them share this one state under
// its mutex, and setFolder must come first, since begin records nothing without a folder.
struct State {
    QMutex mutex;
    QString folder;
    QHash<QString, BatchJournal::Entry> entries;
    // Each entry's projects and those done, to look up (a batch over
    // thousands of projects marks one done at a time), and the entries with
    // marks their file does not hold yet.
    QHash<QString, QSet<QString>> projects;
    QHash<QString, QSet<QString>> done;
    QSet<QString> unwritten;
};

// Created on first use, which C++ makes safe even when several threads call at once.
State& state() {
    static State s;
    return s;
}

// The file name is the only place that holds the id, and takeLeftBehind takes it back from there.
QString pathOf(const QString& folder, const QString& id) {
    return QDir(folder).filePath(id + QStringLiteral(".json"));
}

QByteArray bytesOf(const BatchJournal::Entry& entry) {
    QJsonObject object;
    object.insert(QStringLiteral("kind"), batchKindKey(entry.kind));
    object.insert(QStringLiteral("projects"), QJsonArray::fromStringList(entry.projects));
    object.insert(QStringLiteral("done"), QJsonArray::fromStringList(entry.done));
    if (!entry.detail.isEmpty())
        object.insert(QStringLiteral("detail"), entry.detail);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Under the mutex.
void store(const QString& folder, const BatchJournal::Entry& entry) {
    // A failed write is only logged. The entry in memory stays complete, and as each write holds
    // the whole entry, the next one that succeeds makes up for it.
    if (const auto failure = FileWrite::write(pathOf(folder, entry.id), bytesOf(entry)))
        LogMan::app().warning(QStringLiteral("batch journal: ") + failure->text());
}

QStringList strings(const QJsonValue& value) {
    QStringList list;
    // A missing or wrongly typed value gives an empty list, and items that are not strings are
    // passed over.
    for (const QJsonValue& item : value.toArray())
        if (item.isString())
            list.append(item.toString());
    return list;
}

} // namespace

QList<BatchKind> allBatchKinds() {
    return {
#define QUILLON_BATCH_KIND(name) BatchKind::name,
        BATCH_KIND_CASES(QUILLON_BATCH_KIND)
#undef QUILLON_BATCH_KIND
    };
}

QString batchKindKey(BatchKind kind) {
    switch (kind) {
// The key is the enumerator's name without underscores, so a_b would become "ab". It is written to
// disk: renaming a kind makes entries already written under the old name unreadable.
#define QUILLON_BATCH_KIND(name)                                                                                       \
    case BatchKind::name:                                                                                              \
        return QStringLiteral(#name).remove(QLatin1Char('_'));
        BATCH_KIND_CASES(QUILLON_BATCH_KIND)
#undef QUILLON_BATCH_KIND
    }
    return {};
}

std::optional<BatchKind> batchKindOfKey(const QString& key) {
    // Compares against batchKindKey itself, so reading and writing cannot drift apart. Names that
    // differ only in underscores would share a key, and the first would win.
    for (BatchKind kind : allBatchKinds())
        if (batchKindKey(kind) == key)
            return kind;
    return std::nullopt;
}

namespace BatchJournal {

QStringList Entry::notDone() const {
    // The set keeps this quick for large batches; the result follows the order of projects, so a,
    // b, c with b done gives a, c.
    const QSet<QString> finished(done.cbegin(), done.cend());
    QStringList rest;
    for (const QString& id : projects)
        if (!finished.contains(id))
            rest.append(id);
    return rest;
}

void setFolder(const QString& folder) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.folder = folder;
}

QString folder() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return s.folder;
}

QString begin(BatchKind kind, const QStringList& projectIds, const QString& detail) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    // The empty id means that nothing is recorded. done, flush and end ignore it, so a caller can
    // pass it on unchecked.
    if (s.folder.isEmpty() || projectIds.isEmpty())
        return {};
    Entry entry;
    entry.id = QUuid::createUuid().toString(QUuid::Id128);
    entry.kind = kind;
    entry.projects = projectIds;
    entry.detail = detail;
    if (!VelkApp::makePath(s.folder))
        LogMan::app().warning(QStringLiteral("batch journal: no folder ") + s.folder);
    // The lock is held from this write until the entry is in memory, so takeLeftBehind cannot take
    // the new file for one left behind.
    store(s.folder, entry);
    s.entries.insert(entry.id, entry);
    s.projects.insert(entry.id, QSet<QString>(projectIds.cbegin(), projectIds.cend()));
    s.done.insert(entry.id, {});
    return entry.id;
}

void done(const QString& id, const QString& projectId, bool write) {
    if (id.isEmpty())
        return;
    State& s = state();
    QMutexLocker lock(&s.mutex);
    const auto it = s.entries.find(id);
    // Marks for an ended or unknown batch, or for a project outside it, are ignored.
    if (it == s.entries.end() || !s.projects.value(id).contains(projectId))
        return;
    QSet<QString>& finished = s.done[id];
    // A repeated mark changes nothing, so the list holds a project once; it writes nothing either,
    // even with write set.
    if (finished.contains(projectId))
        return;
    finished.insert(projectId);
    it->done.append(projectId);
    // A mark not written is lost if the program stops, and notDone then lists that project again.
    // A later mark with write set saves the held ones too: after three held marks, the fourth
    // writes all four.
    if (write) {
        store(s.folder, *it);
        s.unwritten.remove(id);
    } else {
        s.unwritten.insert(id);
    }
}

void flush(const QString& id) {
    if (id.isEmpty())
        return;
    State& s = state();
    QMutexLocker lock(&s.mutex);
    const auto it = s.entries.constFind(id);
    // remove tells whether marks were held back, so a flush with nothing new leaves the file
    // alone.
    if (it != s.entries.cend() && s.unwritten.remove(id))
        store(s.folder, *it);
}

void end(const QString& id) {
    if (id.isEmpty())
        return;
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.projects.remove(id);
    s.done.remove(id);
    s.unwritten.remove(id);
    // The file goes only with an entry held in memory; an unknown id never deletes one.
    if (s.entries.remove(id) > 0)
        QFile::remove(pathOf(s.folder, id));
}

std::optional<Entry> entry(const QString& id) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    const auto it = s.entries.constFind(id);
    return it == s.entries.cend() ? std::nullopt : std::optional<Entry>(*it);
}

QList<Entry> running() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    // These are copies in the hash's order, not in the order the batches began.
    return s.entries.values();
}

QList<Entry> takeLeftBehind() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    QList<Entry> left;
    if (s.folder.isEmpty())
        return left;
    const QDir dir(s.folder);
    // Sorting by time puts the newest first, and Reversed turns that round, so the oldest batch
    // comes first.
    for (const QFileInfo& info :
         dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Time | QDir::Reversed)) {
        const QString id = info.completeBaseName();
        // A batch of this run is still going on, not left behind.
        if (s.entries.contains(id))
            continue;
        QFile file(info.filePath());
        QJsonParseError error{};
        // A file that cannot be opened or parsed gives an empty document, so no kind is found and
        // it is moved aside below.
        const QJsonDocument document = file.open(QIODevice::ReadOnly)
                                           ? QJsonDocument::fromJson(file.readAll(), &error)
                                           : QJsonDocument();
        // Closed before the file is moved or removed, which Windows can refuse while it is open.
        file.close();
        const QJsonObject object = document.object();
        const auto kind = batchKindOfKey(object.value(QStringLiteral("kind")).toString());
        Entry entry;
        entry.id = id;
        entry.projects = strings(object.value(QStringLiteral("projects")));
        entry.done = strings(object.value(QStringLiteral("done")));
        entry.detail = object.value(QStringLiteral("detail")).toString();
        if (kind && !entry.projects.isEmpty()) {
            entry.kind = *kind;
            left.append(entry);
        } else if (kind && document.isObject()) {
            // A batch over no project: nothing was cut.
        } else {
            // An entry this program cannot read (it is written whole, so a
            // hand's, a damaged disk's or a newer program's) is kept aside
            // and named by the launch, never removed unread.
            LogMan::app().warning(QStringLiteral("batch journal: unreadable entry ") + info.filePath());
            UnreadableFiles::moveAside(info.filePath());
            continue;
        }
        // Reached by entries that were understood, including those without projects. Their file is
        // now gone, so the returned list is the only record and a second call does not give them
        // again.
        QFile::remove(info.filePath());
    }
    return left;
}

} // namespace BatchJournal
