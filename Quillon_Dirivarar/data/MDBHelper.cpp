// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/MDBHelper.h"

#include "data/LLMRTables.h"
#include "data/RChapter.h"
#include "data/RChunk.h"
#include "data/RDict.h"
#include "data/REditorHistory.h"
#include "data/RFile.h"
#include "data/RKit.h"
#include "data/RMediaFormat.h"
#include "data/RModel.h"
#include "data/RMonitorFolder.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RProjectPreset.h"
#include "data/RSearchKey.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "platform/objectstore/UnreadableRows.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>

namespace {
const char* const databaseFileName = "default.sqlite";
} // namespace

const QString MDBHelper::virtualProjectId = QStringLiteral("__virtual_project_v15__");
const QString MDBHelper::virtualTaskId = QStringLiteral("__virtual_task_v15__");

// A sandboxed and an unsandboxed build share one file: both live in the data
// root on this system.
MDBHelper::MDBHelper(const QString& path) : m_path(path) {
    VelkApp::makePath(QFileInfo(path).absolutePath());
    if (VelkApp::isOutsideSandbox())
        LogMan::app().trace(QStringLiteral("🚀 Non-sandboxed mode: forcing container path: ") + path);
    else
        LogMan::app().trace(QStringLiteral("🔰 configURL: ") + QUrl::fromLocalFile(path).toString());
    ObjectStore::configure(configuration(path));
}

QString MDBHelper::databaseFilePath() {
    return QDir(AppPaths::appSupportRootPath()).filePath(QLatin1String(databaseFileName));
}

namespace {

// Every stored record class, once: the schema and the launch's reads walk it.
template <class... R> struct RecordClassList {
    static QList<ClassSchema> schemas() { return {schemaOf<R>()...}; }
    static void noteUnreadable(const QStringList& except) { (noteUnreadableOf<R>(except), ...); }
    template <class C> static void noteUnreadableOf(const QStringList& except) {
        if (!except.contains(QLatin1String(C::recordClassName)))
            ObjectStore::noteUnreadableRows<C>(Query());
    }
};
using RecordClasses = RecordClassList<RJs, RDict, RFile, RProject, RLang, RTask, RChunk, RModel, RMediaFormat, RLLMChat,
                                      RLLMRole, RSubtitle, RTemplate, RLLMChannel, RLLMConnect, RSearchKey,
                                      REditorHistory, RChapter, RKit, RProjectPreset, RMonitorFolder, RProjectGroup>;

} // namespace

QList<ClassSchema> MDBHelper::recordClasses() {
    return RecordClasses::schemas();
}

void MDBHelper::noteUnreadableRows(const QStringList& except) {
    RecordClasses::noteUnreadable(except);
}

// Files of the object database that builds before this one wrote cannot be
// read here at all, so their upgrade steps have nothing to act on; later
// schema changes add their steps to the migrations list.
StoreConfig MDBHelper::configuration(const QString& path) {
    StoreConfig config;
    config.path = path;
    config.schemaVersion = schemaVersion;
    config.classes = recordClasses();
    // Rows are read by task (in order: by oid, the newest first among equal
    // ones, then by id, so that a task's rows come straight from the index;
    // and a task's largest order is asked for every batch a run writes) and by
    // project, tasks by project, chunks by task, a row's stored edits by row
    // and place (every typed edit and every undo past the editor's steps
    // looks one up); a chat channel's newest page
    // is read by its creation time, and the project list (every launch) by
    // type and creation time, without sorting the wide project records.
    config.indexes = {{QStringLiteral("RSubtitle"), QStringLiteral("taskId,oid,createTime desc,id")},
                      {QStringLiteral("RSubtitle"), QStringLiteral("projectId")},
                      {QStringLiteral("RTask"), QStringLiteral("project")},
                      {QStringLiteral("RChunk"), QStringLiteral("task")},
                      {QStringLiteral("REditorHistory"), QStringLiteral("stId,cursor")},
                      {QStringLiteral("RLLMChat"), QStringLiteral("channel,createTime")},
                      {QStringLiteral("RProject"), QStringLiteral("type,createTime")}};
    return config;
}

void MDBHelper::initVirtualSubtitles() {
    const Query virtualRows =
        Query().where(QStringLiteral("projectId"), virtualProjectId).where(QStringLiteral("taskId"), virtualTaskId);
    const qint64 existing = ObjectStore::count<RSubtitle>(virtualRows);
    if (existing >= virtualSubtitleCount) {
        LogMan::app().debug(QStringLiteral("virtual subtitles already initialized."));
        return;
    }
    const qint64 missing = virtualSubtitleCount - existing;
    const double baseOrder = ObjectStore::maxOf<RSubtitle>(QStringLiteral("oid"), virtualRows).value_or(10000.0);
    const QDateTime now = QDateTime::currentDateTime();
    ObjectStore::write(
        [&](WriteTxn& txn) {
            // Above every id in use or used before, so no row inherits another's history.
            qint64 id = txn.nextKey<RSubtitle>();
            for (qint64 i = 1; i <= missing; ++i) {
                RSubtitle row;
                row.id = id++;
                row.oid = baseOrder + double(i);
                row.projectId = virtualProjectId;
                row.projectName = QStringLiteral("Virtual Placeholder");
                row.projectFileKind = ProjectFileKind::file;
                row.taskId = virtualTaskId;
                row.tft = row.timeRangeText();
                row.memoState = MemoState::hidden;
                row.createTime = now;
                row.virtual_ = true;
                if (i == 1)
                    row.chunkFirst = true;
                txn.add(row);
            }
        },
        ObjectStore::Notify::no);
    LogMan::app().info(QStringLiteral("virtual subtitles initialized. added %1 rows.").arg(missing));
}
