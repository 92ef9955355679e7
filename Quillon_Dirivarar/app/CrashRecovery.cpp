// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CrashRecovery.h"

#include "batch/BatchExportKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectsWithKeys.h"
#include "platform/settings/UnreadableFiles.h"
#include "shared/LogMan.h"
#include "shell/views/EditorTabHost.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>

namespace CrashRecovery {

QString batchName(BatchKind kind) {
    switch (kind) {
    case BatchKind::transcription:
        return Texts::textBatchStart();
    case BatchKind::translation:
        return Texts::textBatchTranslate();
    case BatchKind::export_:
        return Texts::textBatchExport();
    case BatchKind::download:
        return Texts::textBatchDownload();
    case BatchKind::deleting:
        return Texts::textDeletingTheProjects();
    case BatchKind::resetting:
        return Texts::textResettingTheProjects();
    case BatchKind::moving:
        return Texts::textMovingTheProjectsToAGroup();
    }
    return {};
}

QList<RProject> projectsLeft(const BatchJournal::Entry& entry) {
    QList<RProject> left;
    for (const RProject& p : ObjectStore::objectsWithKeys<RProject>(entry.notDone()))
        if (p.state != ProjectState::deleted)
            left.append(p);
    return left;
}

namespace {

// Whether the project's record says the kind's step over it is over. The
// launch's repair has put back what was at work then: a run under way or
// queued waits to run, a download under way is paused.
bool doneByRecord(BatchKind kind, const RProject& p, const QString& detail) {
    switch (kind) {
    case BatchKind::transcription:
        return p.state != ProjectState::waitExec && p.state != ProjectState::queued &&
               p.state != ProjectState::running && p.state != ProjectState::audioLangDetecting;
    case BatchKind::download:
        return p.urlState != URLProjectState::queued && p.urlState != URLProjectState::pause &&
               p.urlState != URLProjectState::downloading && p.urlState != URLProjectState::fetchingInfo;
    case BatchKind::deleting:
        return p.state == ProjectState::deleted;
    case BatchKind::moving:
        return !detail.isEmpty() && p.group.key() == detail;
    // A reset leaves the project as added: no task, nothing run, nothing
    // downloaded, in one write (the journal hears of it with its slice).
    case BatchKind::resetting:
        return p.state == ProjectState::inited && !p.latestTask.key() &&
               (p.fileKind != ProjectFileKind::url || p.urlState == URLProjectState::inited);
    // An export's files are looked at themselves (below).
    case BatchKind::export_:
    // Its journal takes each project in the turn its work ends.
    case BatchKind::translation:
        return false;
    }
    return false;
}

} // namespace

QList<BatchJournal::Entry> withRecordsDone(QList<BatchJournal::Entry> entries) {
    for (BatchJournal::Entry& entry : entries) {
        const QStringList notDone = entry.notDone();
        // Each file an export wrote whole, whether or not its journal heard.
        if (entry.kind == BatchKind::export_)
            for (const QString& id : BatchExport::writtenByRun(entry.detail))
                if (notDone.contains(id))
                    entry.done.append(id);
        QSet<QString> stored;
        for (const RProject& p : ObjectStore::objectsWithKeys<RProject>(notDone)) {
            stored.insert(p.projectId);
            if (doneByRecord(entry.kind, p, entry.detail) && !entry.done.contains(p.projectId))
                entry.done.append(p.projectId);
        }
        // A deleted project the launch has purged since is gone for good.
        if (entry.kind == BatchKind::deleting)
            for (const QString& id : notDone)
                if (!stored.contains(id))
                    entry.done.append(id);
    }
    return entries;
}

QList<BatchJournal::Entry> withCutDownloads(QList<BatchJournal::Entry> entries, const QStringList& cut) {
    QSet<QString> named;
    for (const BatchJournal::Entry& entry : entries)
        if (entry.kind == BatchKind::download)
            for (const QString& id : entry.projects)
                named.insert(id);
    BatchJournal::Entry downloads;
    downloads.kind = BatchKind::download;
    for (const QString& id : cut)
        if (!named.contains(id) && !downloads.projects.contains(id))
            downloads.projects.append(id);
    if (!downloads.projects.isEmpty())
        entries.append(downloads);
    return entries;
}

QString cutBatchText(const BatchJournal::Entry& entry) {
    QString text = Texts::text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer()
                       .arg(batchName(entry.kind))
                       .arg(entry.projects.size() - entry.notDone().size())
                       .arg(entry.projects.size());
    QStringList names;
    for (const RProject& p : projectsLeft(entry))
        names.append(p.fileName.isEmpty() ? p.projectId : p.fileName);
    if (!names.isEmpty())
        text += QLatin1Char(' ') + Texts::textNotDone1().arg(BatchExport::someNames(names));
    return text;
}

namespace {

void tellNext(QList<BatchJournal::Entry> entries, StartAgain startAgain, QPointer<QWidget> over) {
    if (entries.isEmpty() || VelkAlert::isQuitting())
        return;
    const BatchJournal::Entry entry = entries.takeFirst();
    const QList<RProject> left = projectsLeft(entry);
    auto* box = new QMessageBox(QMessageBox::Warning, VelkApp::appDisplayName(), cutBatchText(entry),
                                QMessageBox::Close, over.data());
    box->setObjectName(QStringLiteral("cutBatchNotice"));
    QPushButton* again = nullptr;
    if (!left.isEmpty()) {
        again = box->addButton(Texts::textStartAgain(), QMessageBox::AcceptRole);
        again->setObjectName(QStringLiteral("cutBatchStartAgain"));
        box->setDefaultButton(again);
    }
    LogMan::app().info(QStringLiteral("cut batch told: ") + box->text());
    QObject::connect(box, &QDialog::finished, qApp, [box, again, entry, left, entries, startAgain, over] {
        const bool start = again && box->clickedButton() == again;
        // The next one once this alert has gone, the start first.
        if (start && startAgain)
            startAgain(entry.kind, left, entry.detail);
        QTimer::singleShot(0, qApp, [entries, startAgain, over] { tellNext(entries, startAgain, over); });
    });
    // Nobody asked for it at this moment: it leaves the keyboard where the
    // person types, and only a deliberate click (or the keyboard moved to
    // it) answers it.
    MacOSKit::askUnasked(box);
}

// Set at the clean end: pages that close after it write no record.
bool s_ended = false;

QString recordPath() {
    return QDir(VelkApp::containerDataPath()).filePath(QStringLiteral("editors.open"));
}

} // namespace

void tellCutBatches(const QList<BatchJournal::Entry>& entries, StartAgain startAgain, QWidget* over) {
    if (entries.isEmpty())
        return;
    QTimer::singleShot(0, qApp, [entries, startAgain = std::move(startAgain), guard = QPointer<QWidget>(over)] {
        tellNext(entries, startAgain, guard);
    });
}

QString openEditorsPath() {
    return recordPath();
}

QList<OpenEditor> takeOpenEditors() {
    QList<OpenEditor> open;
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly))
        return open;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (!document.isArray()) {
        // Written whole by this program: anything else is kept aside and
        // named by the launch, never removed unread.
        UnreadableFiles::moveAside(recordPath());
        return open;
    }
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        OpenEditor editor{object.value(QStringLiteral("project")).toString(),
                          object.value(QStringLiteral("window")).toBool()};
        if (!editor.projectId.isEmpty())
            open.append(editor);
    }
    QFile::remove(recordPath());
    return open;
}

void recordOpenEditors(EditorTabHost& host) {
    s_ended = false;
    QObject::connect(&host, &EditorTabHost::pagesChanged, &host, [&host] {
        if (s_ended)
            return;
        QJsonArray open;
        for (const QString& key : host.pageKeys())
            if (ObjectStore::object<RProject>(key))
                open.append(QJsonObject{{QStringLiteral("project"), key},
                                        {QStringLiteral("window"), host.windowOf(key) != nullptr}});
        // Without the record a crash would lose only the reopening.
        if (const auto failure = FileWrite::write(recordPath(), QJsonDocument(open).toJson(QJsonDocument::Compact)))
            LogMan::app().warning(QStringLiteral("open editors: ") + failure->text());
    });
}

void forgetOpenEditors() {
    s_ended = true;
    QFile::remove(recordPath());
}

} // namespace CrashRecovery
