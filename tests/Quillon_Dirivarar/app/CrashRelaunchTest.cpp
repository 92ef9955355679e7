// SPDX-License-Identifier: GPL-3.0-or-later
// A session killed with SIGKILL in the middle of its work, then the real
// program launched again over what it left, on a private X server under
// openbox. The killed session is this test program run again as a child
// (CrashChild): the application as the launch puts it together, which starts
// a batch of one kind through its own road (or opens editors) and is killed
// once the batch has done part of its projects. The next launch names each
// cut batch with what it did and did not do, and Start Again takes it up;
// the editors open at the kill open again, and the crash report that comes
// later leaves the keyboard in the window the person works in.
#include "LibreStub.h"
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/app/LaunchedProgram.h"
#include "support/PrivateWindowManager.h"

#include "app/AppBatchModel.h"
#include "app/AppPipeline.h"
#include "app/AppWork.h"
#include "app/CrashRecovery.h"
#include "batch/BatchExportViewModel.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "download/URLProjects.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "download/UniYT.h"
#include "pipeline/BatchJournal.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectsWithKeys.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Templates.h"
#include "settings/SettingsKeys_Translation.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <unistd.h>

namespace {

const char* const kKindVariable = "QUILLON_CRASH_CHILD";
const char* const kReadyVariable = "QUILLON_CRASH_READY";
const char* const kLibreVariable = "QUILLON_CRASH_LIBRE";
const QString kEditors = QStringLiteral("editors");
// Every row of an editor deleted (asked, confirmed), the kill a moment after.
const QString kRowsDeleted = QStringLiteral("rows deleted");
constexpr int kDeletedRows = 4992;
// A web address's download started by the project's own action, no batch.
const QString kOwnDownload = QStringLiteral("own download");
// The folder a batch export writes to, in the killed session's home.
QString exportFolder(const QString& home) {
    return home + QStringLiteral("/Exports l'été");
}
// The files in it written whole (a file is written under another name and
// renamed into place).
QStringList exportedFiles(const QString& home) {
    return QDir(exportFolder(home)).entryList({QStringLiteral("*.srt")}, QDir::Files);
}

// ---- The killed session -------------------------------------------------------------------

class CrashChild : public AppSessionTest {
protected:
    // Projects with a finished task, made in one write: enough that the bulk
    // work over them takes several slices. With media, all share one file.
    static QList<RProject> bareProjects(const QString& stem, int count, bool withMedia = false);
    static QList<RProject> subtitleProjects(int count);
    static QList<RProject> onlineProjects();
};

// The child says where its home is and stops the main thread for good: what
// the journal and the store hold now is what the kill finds.
[[noreturn]] void freeze() {
    QFile ready(qEnvironmentVariable(kReadyVariable));
    if (ready.open(QIODevice::WriteOnly))
        ready.write(qgetenv("HOME"));
    ready.close();
    for (;;)
        ::pause();
}

// A reset writes each project in a write of its own, and the journal's file
// takes the slice's projects at its end; the list hears of the writes only
// after the slice. The kill comes inside a slice: right after a commit of the
// main thread that leaves the database holding a project reset that the
// journal's file does not. Looked at in the commit itself (the store's
// connection of the main thread tells of each commit as it ends), not by a
// look from another thread, which can miss that moment on a busy machine: a
// commit and the journal's catching up may be a moment apart, and the look
// is put off for longer. Nor does a thread of the test's outlive the test:
// the program's statics go at its end.
namespace inside_a_slice {

Qt::HANDLE g_mainThread = nullptr;
sqlite3* g_mainConnection = nullptr;
sqlite3* g_reader = nullptr;

// Run by SQLite for each connection opened while it is registered.
int catchMainConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    if (QThread::currentThreadId() == g_mainThread)
        g_mainConnection = db;
    return SQLITE_OK;
}

// The database as the disk holds it (a connection of its own) and then the
// journal's file: a reset project the file does not have yet.
bool databaseAheadOfJournal() {
    qint64 reset = 0;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(g_reader,
                           "SELECT count(*) FROM RProject WHERE projectId LIKE 'crash reset-%' AND state = 0 "
                           "AND latestTask IS NULL",
                           -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        reset = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    qsizetype journaled = 0;
    for (const QFileInfo& info : QDir(BatchJournal::folder()).entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            journaled +=
                QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("done")).toArray().size();
    }
    return journaled > 0 && reset > journaled;
}

// After each commit of the main thread, its write lock let go. In place of
// the store's own hook, which asks for checkpoints: the child is killed, and
// the next launch reads the log as it is.
int committed(void*, sqlite3*, const char*, int) {
    if (databaseAheadOfJournal())
        freeze();
    return SQLITE_OK;
}

} // namespace inside_a_slice

// The main thread's connection to the store opened again, this time caught,
// and told to look after each of its commits. Main thread.
testing::AssertionResult stopInsideASlice() {
    using namespace inside_a_slice;
    g_mainThread = QThread::currentThreadId();
    const auto entry = reinterpret_cast<void (*)()>(&catchMainConnection);
    sqlite3_auto_extension(entry);
    ObjectStore::closeThreadConnection();
    ObjectStore::count<RProject>(Query());
    sqlite3_cancel_auto_extension(entry);
    if (!g_mainConnection)
        return testing::AssertionFailure() << "the store's connection was not opened again";
    const QString database = VelkApp::containerDataPath() + QStringLiteral("/default.sqlite");
    if (sqlite3_open_v2(database.toUtf8().constData(), &g_reader, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return testing::AssertionFailure() << "cannot read " << database.toStdString();
    sqlite3_wal_hook(g_mainConnection, &committed, nullptr);
    return testing::AssertionSuccess();
}

// A batch of the kind under way with part of its projects done. Batch
// Start's journal notes what left the queue a moment after the record says
// so: its kill comes in that moment, with a project finished that the
// journal does not have yet and one still to run.
bool partlyDone(BatchKind kind) {
    for (const BatchJournal::Entry& entry : BatchJournal::running()) {
        const QStringList notDone = entry.notDone();
        if (entry.kind != kind || notDone.isEmpty())
            continue;
        // An export's worker writes on while the journal hears of its files
        // on the main thread: the kill comes with files it has not heard of.
        if (kind == BatchKind::export_) {
            if (!entry.done.isEmpty() && exportedFiles(QDir::homePath()).size() > entry.done.size())
                return true;
            continue;
        }
        // A reset is stopped inside a slice by stopInsideASlice().
        if (kind == BatchKind::resetting)
            return false;
        if (kind != BatchKind::transcription) {
            if (!entry.done.isEmpty())
                return true;
            continue;
        }
        qsizetype finished = 0;
        for (const RProject& p : ObjectStore::objectsWithKeys<RProject>(notDone))
            if (p.state == ProjectState::finished)
                ++finished;
        if (finished > 0 && finished < notDone.size())
            return true;
    }
    return false;
}

QList<RProject> CrashChild::bareProjects(const QString& stem, int count, bool withMedia) {
    QList<RProject> made;
    const QString media =
        withMedia ? QUrl::fromLocalFile(makeTone(stem + QStringLiteral(" l'été.wav"))).toString() : QString();
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 0; i < count; ++i) {
            RProject p;
            p.projectId = QStringLiteral("%1-%2").arg(stem).arg(i);
            p.fileName = QStringLiteral("%1 l'été %2.m4a").arg(stem).arg(i);
            p.state = ProjectState::finished;
            p.fileUrl = media;
            p.audioUrl = media;
            p.audioLen = withMedia ? 3000 : 0;
            p.createTime = QDateTime::currentDateTime();
            // In the group the sidebar shows, where the selection takes them.
            if (const auto& group = session().pipeline().groups().selectedGroup)
                p.group = Link<RProjectGroup>::to(*group);
            RTask task;
            task.taskId = p.projectId + QStringLiteral("-task");
            task.project = Link<RProject>::to(p);
            task.state = TaskState::finished;
            p.latestTask = Link<RTask>::to(task);
            t.put(p);
            t.put(task);
            made.append(p);
        }
    });
    session().pipeline().global().reloadProjects();
    return made;
}

// Subtitle files imported as a person adds them, translated by the parent's
// LibreTranslate stand-in.
QList<RProject> CrashChild::subtitleProjects(int count) {
    static QTemporaryDir folder;
    QList<QUrl> files;
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("crash l'été %1.srt").arg(i);
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("1\n00:00:01,000 --> 00:00:01,800\nhello %1\n\n").arg(i).toUtf8());
        files << QUrl::fromLocalFile(file.fileName());
        names << name;
    }
    session().shell().addLocations(files);
    QList<RProject> imported;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            imported.clear();
            for (const QString& name : names)
                for (const RProject& p :
                     ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), name)))
                    if (p.state == ProjectState::finished && p.latestImportedSubTask.key())
                        imported.append(p);
            return imported.size() == count;
        },
        60000));
    ObjectStore::write([&](WriteTxn& t) {
        for (const RProject& p : imported)
            t.modify<RProject>(p.projectId, [](RProject& stored) {
                stored.autoTransEngine = TransEngine::libreTranslate;
                stored.autoTransFrom = QStringLiteral("en");
                stored.autoTransTo = QStringLiteral("de");
            });
    });
    return imported;
}

// A stand-in yt-dlp that reads every address's information and "downloads"
// a few bytes at once, but hangs on an address holding "hang".
const char* const kYtDlp = R"SH(#!/bin/sh
url=""; out=""; info=0
while [ $# -gt 0 ]; do
  case "$1" in
    -j) info=1; shift;;
    -o) out="$2"; shift 2;;
    --) url="$2"; shift 2;;
    *) shift;;
  esac
done
if [ "$info" = 1 ]; then
  echo "{\"id\": \"c1\", \"title\": \"Clip\", \"is_live\": false, \"duration\": 3.5, \"formats\": [{\"format_id\": \"18\", \"ext\": \"mp4\", \"resolution\": \"640x360\", \"vcodec\": \"avc1\", \"acodec\": \"mp4a\", \"height\": 360, \"filesize\": 4096}]}"
  exit 0
fi
case "$url" in *hang*) exec sleep 60;; esac
dir="${out%/*}"
printf 'media' > "$dir/Clip.mp4"
echo "[download] 100% of 4.00KiB in 00:00:01 at 4.00KiB/s"
echo "$dir/Clip.mp4"
)SH";

// Three web-address projects on the stand-in downloader (kept in the home,
// which the kill leaves), the second of which never ends its download.
QList<RProject> CrashChild::onlineProjects() {
    static QTemporaryDir tools;
    const QString script = tools.filePath(QStringLiteral("yt-dlp"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kYtDlp);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
    SettingsStore::write(SettingsKey::plugin_downloader_custom_path, script);
    SettingsStore::write(SettingsKey::plugin_downloader_custom_ffmpeg, tools.filePath(QStringLiteral("none")));
    OnlineMedia::UniYT::resetRateLimit();
    OnlineMedia::UniYT::setRateLimitClock({}, [](double, std::function<void()> then) { QTimer::singleShot(0, then); });
    QList<RProject> made;
    ObjectStore::write([&](WriteTxn& t) {
        for (const char* address :
             {"https://example.com/crash-one", "https://example.com/hang-two", "https://example.com/crash-three"}) {
            RProject p;
            p.projectId = QStringLiteral("crash url %1").arg(made.size());
            p.fileKind = ProjectFileKind::url;
            p.fileName = QStringLiteral("crash l'été %1").arg(made.size());
            p.url = QString::fromLatin1(address);
            p.urlSaveFolder = tools.filePath(QStringLiteral("Down loads"));
            p.createTime = QDateTime::currentDateTime();
            if (const auto& group = session().pipeline().groups().selectedGroup)
                p.group = Link<RProjectGroup>::to(*group);
            t.add(p);
            made.append(p);
        }
    });
    session().pipeline().global().reloadProjects();
    return made;
}

class FolderExport : public BatchExportPort {
public:
    FolderExport() { QDir().mkpath(m_folder); }
    std::optional<QString> chooseFolder() override { return m_folder; }
    std::optional<QString> chooseSaveFile(const QString&) override { return std::nullopt; }
    void showAlert(const QString&) override {}
    bool confirmReplace(const QString&) override { return true; }
    void openFolderSelecting(const QString&, const QStringList&) override {}
    void revealFile(const QString&) override {}

private:
    QString m_folder = exportFolder(QDir::homePath());
};

// Run only as the child of a CrashRelaunch test, which names the kind.
TEST_F(CrashChild, StartsItsWorkAndWaitsForTheKill) {
    const QString kind = qEnvironmentVariable(kKindVariable);
    if (kind.isEmpty())
        GTEST_SKIP() << "started by the CrashRelaunch tests only";
    // Where its home is, for the parent, which reads it after the kill.
    QFile home(qEnvironmentVariable(kReadyVariable) + QStringLiteral(".home"));
    ASSERT_TRUE(home.open(QIODevice::WriteOnly) && home.write(qgetenv("HOME")) > 0 && home.flush());
    home.close();
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    ShellState& shell = session().shell();
    GlobalViewModel& global = session().pipeline().global();
    // The questions are answered; a batch's progress window is left open, as
    // the person leaves it: closing it cancels the batch, which then ends
    // whole before the kill (on a busy machine the window shows before the
    // batch is partly done).
    ModalCloser answers(true);
    answers.leaveProgressWindows();
    if (kind == kEditors) {
        const QString inTab = addTranscribedProject(QStringLiteral("crash tab l'été"));
        const QString ownWindow = addTranscribedProject(QStringLiteral("crash window l'été"));
        shell.openProjectEditor(*ObjectStore::object<RProject>(inTab));
        shell.openProjectEditor(*ObjectStore::object<RProject>(ownWindow), std::nullopt, false, true);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QFile record(CrashRecovery::openEditorsPath());
                const QByteArray text = record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
                return text.contains(inTab.toUtf8()) && text.contains(ownWindow.toUtf8());
            },
            60000));
        freeze();
    }
    if (kind == kRowsDeleted) {
        const QString id = addTranscribedProject(QStringLiteral("crash rows l'été"));
        const QString taskId = id + QStringLiteral("-task");
        ObjectStore::write([&](WriteTxn& t) {
            qint64 next = ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0) + 1;
            RSubtitle row = ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId)).first();
            t.removeAll<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId));
            for (int i = 0; i < kDeletedRows; ++i) {
                row.id = next++;
                row.oid = double(i + 1);
                row.t0 = i * 1000;
                row.t1 = i * 1000 + 900;
                row.text = QStringLiteral("row %1 l'été").arg(i + 1);
                t.add(row);
            }
        });
        shell.openProjectEditor(*ObjectStore::object<RProject>(id));
        TaskEditorViewModel* editor = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                auto* page = qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(id));
                editor = page ? page->session().taskEditor() : nullptr;
                return editor && editor->subtitles().size() == kDeletedRows;
            },
            60000));
        QSet<qint64> all;
        for (const RSubtitle& row : editor->subtitles())
            all.insert(row.id);
        editor->takeWholeSelection(all);
        editor->deleteRows();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->subtitles().isEmpty(); }, 60000));
        QTest::qWait(150);
        freeze();
    }
    if (kind == kOwnDownload) {
        const QString hanging = onlineProjects().at(1).projectId;
        shell.doMainActionToProject(*ObjectStore::object<RProject>(hanging));
        // Reading the address's information or downloading: both are cut.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const URLProjectState state = ObjectStore::object<RProject>(hanging)->urlState;
                return state == URLProjectState::downloading || state == URLProjectState::fetchingInfo;
            },
            60000));
        freeze();
    }
    const auto batch = batchKindOfKey(kind);
    ASSERT_TRUE(batch) << kind.toStdString();
    // Looked at after every change of the list and every export step: the
    // kill comes while the batch is between two projects.
    const auto look = [&] {
        if (partlyDone(*batch))
            freeze();
    };
    QObject::connect(&global, &GlobalViewModel::changed, &global, look);
    QTimer often;
    QObject::connect(&often, &QTimer::timeout, look);
    often.start(5);
    std::unique_ptr<FolderExport> exportPort;
    std::unique_ptr<BatchExportViewModel> exporting;
    QSet<QString> ids;
    QList<RProject> projects;
    switch (*batch) {
    case BatchKind::transcription:
        for (int i = 0; i < 3; ++i)
            ids.insert(
                addSpokenProject(QStringLiteral("crash queue l'été %1").arg(i), QStringLiteral("one two three")));
        shell.setSelection(ids);
        shell.batchStart();
        break;
    case BatchKind::translation:
        SettingsStore::write(SettingsKey::libretranslate_host, qEnvironmentVariable(kLibreVariable));
        SettingsStore::write(SettingsKey::libretranslate_threads_sleep, 0.0);
        shell.batchTranslate(subtitleProjects(3));
        break;
    case BatchKind::export_:
        SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::srt);
        SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::eachFile);
        // Enough that the worker is still writing when the kill comes.
        for (int i = 0; i < 3; ++i)
            projects.append(
                *ObjectStore::object<RProject>(addTranscribedProject(QStringLiteral("crash export l'été %1").arg(i))));
        projects += bareProjects(QStringLiteral("crash export many"), 3000);
        exportPort = std::make_unique<FolderExport>();
        exporting = std::make_unique<BatchExportViewModel>(projects, *exportPort, session().work().runner());
        QObject::connect(exporting.get(), &BatchExportViewModel::progressChanged, exporting.get(), look);
        exporting->exportProjects();
        break;
    case BatchKind::download: {
        const BatchSetModelVM batch(onlineProjects());
        batch.downloadSelected(batchDownloadPort(session().urlProjects(), global));
        break;
    }
    case BatchKind::deleting:
        global.deleteProjects(bareProjects(QStringLiteral("crash delete"), 400));
        break;
    case BatchKind::resetting:
        for (const RProject& p : bareProjects(QStringLiteral("crash reset"), 400, true))
            ids.insert(p.projectId);
        shell.setSelection(ids);
        ASSERT_TRUE(stopInsideASlice());
        shell.resetSelectedProjects();
        break;
    case BatchKind::moving: {
        ProjectGroupViewModel& groups = session().pipeline().groups();
        for (const RProject& p : bareProjects(QStringLiteral("crash move"), 5000))
            ids.insert(p.projectId);
        shell.setSelection(ids);
        const auto target =
            std::find_if(groups.allGroups.cbegin(), groups.allGroups.cend(), [&](const RProjectGroup& g) {
                return !groups.selectedGroup || g.groupId != groups.selectedGroup->groupId;
            });
        ASSERT_NE(target, groups.allGroups.cend());
        groups.moveSelectedProjects(*target);
        break;
    }
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return false; }, 90000)) << "the batch never stood between two projects";
}

// ---- The launch after the kill ------------------------------------------------------------

// One statement on the database, every row's first column.
QStringList column(const QString& path, const QString& statement) {
    sqlite3* db = nullptr;
    QStringList out;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, statement.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

QString quoted(const QStringList& ids) {
    QStringList parts;
    for (const QString& id : ids)
        parts << u'\'' + QString(id).replace(u'\'', QStringLiteral("''")) + u'\'';
    return parts.join(u',');
}

QString xdotool(const QStringList& arguments) {
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    return run.waitForFinished(10000) ? QString::fromUtf8(run.readAllStandardOutput()).trimmed() : QString();
}

class CrashRelaunch : public testing::Test {
protected:
    static void SetUpTestSuite() { s_windowManager = std::make_unique<PrivateWindowManager>(); }
    static void TearDownTestSuite() { s_windowManager.reset(); }
    void SetUp() override { ASSERT_TRUE(s_windowManager->error().isEmpty()) << s_windowManager->error().toStdString(); }
    void TearDown() override {
        for (QProcess* p : {&m_child, &m_program})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        if (!m_home.isEmpty())
            QDir(m_home).removeRecursively();
    }

    // Runs the child with the kind until it is ready, then kills it with
    // SIGKILL; false when it never got ready.
    testing::AssertionResult killChildAt(const QString& kind, const QString& libre = {},
                                         const QString& platform = QStringLiteral("offscreen")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kKindVariable), kind);
        env.insert(QString::fromLatin1(kReadyVariable), m_folder.filePath(QStringLiteral("ready")));
        env.insert(QString::fromLatin1(kLibreVariable), libre);
        // The session runs offscreen: only the next launch faces the window
        // manager. An editor asking over its video (a delete) shows on the X server.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        m_child.setProcessEnvironment(env);
        m_child.setProcessChannelMode(QProcess::MergedChannels);
        m_child.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=CrashChild.StartsItsWorkAndWaitsForTheKill")});
        if (!m_child.waitForStarted(10000))
            return testing::AssertionFailure() << "the child did not start";
        QFile ready(m_folder.filePath(QStringLiteral("ready")));
        if (!QTest::qWaitFor([&] { return ready.exists() || m_child.state() == QProcess::NotRunning; }, 200000) ||
            !ready.exists())
            return testing::AssertionFailure() << "the child never got ready:\n"
                                               << m_child.readAll().right(4000).toStdString();
        QTest::qWait(50); // the home's path written whole
        ::kill(pid_t(m_child.processId()), SIGKILL);
        m_child.waitForFinished(10000);
        QFile home(m_folder.filePath(QStringLiteral("ready.home")));
        if (!home.open(QIODevice::ReadOnly))
            return testing::AssertionFailure() << "no home file";
        m_home = QString::fromUtf8(home.readAll());
        m_data = m_home + QStringLiteral("/.local/share/Quillon");
        if (QFile::exists(m_data + QStringLiteral("/default.sqlite")))
            m_database = m_data + QStringLiteral("/default.sqlite");
        return m_database.isEmpty() ? testing::AssertionFailure() << "no database under " << m_home.toStdString()
                                    : testing::AssertionSuccess();
    }

    // The real program over the killed session's home, on the test's X server.
    void relaunch() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_home + QStringLiteral("/.local/state"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_program.setProcessEnvironment(env);
        m_program.start(QStringLiteral(QUILLON_PROGRAM), {});
        ASSERT_TRUE(m_program.waitForStarted(10000));
    }

    QString logs() const {
        QFile file(m_data + QStringLiteral("/logs/app.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Whether the active window is a dialog of the program's (its id in `notice`).
    // The notice comes of itself after the crash: it leaves the keyboard in
    // the main window, and the person moves the keyboard to it (once it
    // takes input: it asked not to be focused while it was mapped).
    void moveKeyboardToNotice(QString& notice) const {
        const QString pid = QString::number(m_program.processId());
        const auto isDialog = [](const QString& id) {
            QProcess type;
            type.start(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")});
            return type.waitForFinished(10000) && type.readAllStandardOutput().contains("_NET_WM_WINDOW_TYPE_DIALOG");
        };
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QString& id :
                     xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                              QStringLiteral("--name"), QStringLiteral(".")})
                         .split(u'\n', Qt::SkipEmptyParts))
                    if (isDialog(id))
                        notice = id;
                return !notice.isEmpty();
            },
            30000))
            << "the notice is not shown";
        const QString active = xdotool({QStringLiteral("getactivewindow")});
        EXPECT_NE(active, notice) << "the notice took the keyboard";
        EXPECT_EQ(xdotool({QStringLiteral("getwindowpid"), active}), pid) << "the program lost the keyboard";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QProcess hints;
                hints.start(QStringLiteral("xprop"), {QStringLiteral("-id"), notice, QStringLiteral("WM_HINTS")});
                return hints.waitForFinished(10000) &&
                       hints.readAllStandardOutput().contains("Client accepts input or input focus: True");
            },
            30000));
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), notice});
    }

    int shown(const char* type) const { return shownWindowsOf(m_program.processId(), QString::fromLatin1(type)); }

    static inline std::unique_ptr<PrivateWindowManager> s_windowManager;
    QTemporaryDir m_folder;
    QTemporaryDir m_runtime{QDir::tempPath() + QStringLiteral("/r-XXXXXX")};
    QProcess m_child;
    QProcess m_program;
    QString m_home;
    QString m_database;
    QString m_data;
};

class CrashRelaunchOfBatch : public CrashRelaunch, public testing::WithParamInterface<BatchKind> {};

// The journal's entry of the cut batch, as the kill left it.
std::optional<BatchJournal::Entry> leftBehind(const QString& data) {
    for (const QFileInfo& info : QDir(data + QStringLiteral("/batches")).entryInfoList({QStringLiteral("*.json")})) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        BatchJournal::Entry entry;
        entry.kind = batchKindOfKey(object.value(QStringLiteral("kind")).toString()).value_or(BatchKind::transcription);
        for (const QJsonValue& v : object.value(QStringLiteral("projects")).toArray())
            entry.projects << v.toString();
        for (const QJsonValue& v : object.value(QStringLiteral("done")).toArray())
            entry.done << v.toString();
        entry.detail = object.value(QStringLiteral("detail")).toString();
        return entry;
    }
    return std::nullopt;
}

TEST_P(CrashRelaunchOfBatch, IsNamedWithWhatItDidAndStartsAgain) {
    const BatchKind kind = GetParam();
    LibreStubServer libre;
    ASSERT_TRUE(libre.listen());
    ASSERT_TRUE(killChildAt(batchKindKey(kind), libre.address()));
    const auto cut = leftBehind(m_data);
    ASSERT_TRUE(cut) << "the kill left no journal of the batch";
    ASSERT_EQ(cut->kind, kind);
    const QStringList notDone = cut->notDone();
    ASSERT_FALSE(notDone.isEmpty());

    // Done are those the journal has and those whose record says so: a
    // finished run (any state out of the run queue), a deleted project, one
    // in the group of the move; a download neither queued nor under way (a
    // cut one is paused at the launch).
    QStringList done = cut->done;
    const QString notDoneIds = quoted(notDone);
    const auto byRecord = [&](const QString& condition) {
        return column(m_database, QStringLiteral("SELECT projectId FROM RProject WHERE projectId IN (%1) AND (%2)")
                                      .arg(notDoneIds, condition));
    };
    switch (kind) {
    case BatchKind::transcription:
        done += byRecord(QStringLiteral("state NOT IN (1, 2, 3, 13)"));
        break;
    case BatchKind::download:
        done += byRecord(QStringLiteral("urlState NOT IN (1, 2, 5, 6)"));
        break;
    case BatchKind::deleting:
        done += byRecord(QStringLiteral("state = 4"));
        break;
    case BatchKind::moving:
        done += byRecord(QStringLiteral("\"group\" = '%1'").arg(cut->detail));
        break;
    case BatchKind::resetting:
        done += byRecord(QStringLiteral("state = 0 AND latestTask IS NULL"));
        break;
    case BatchKind::export_: {
        // Each project whose file is in the folder, by the file's name.
        const QStringList files = exportedFiles(m_home);
        for (const QString& id : notDone) {
            const QString name = column(m_database, QStringLiteral("SELECT fileName FROM RProject WHERE projectId = "
                                                                   "'%1'")
                                                        .arg(QString(id).replace(u'\'', QStringLiteral("''"))))
                                     .value(0);
            if (files.contains(QFileInfo(name).completeBaseName() + QStringLiteral(".srt")))
                done.append(id);
        }
        break;
    }
    case BatchKind::translation:
        break;
    }
    QStringList left;
    for (const QString& id : notDone)
        if (!done.contains(id))
            left.append(id);
    ASSERT_FALSE(done.isEmpty());
    ASSERT_FALSE(left.isEmpty());
    if (kind == BatchKind::transcription || kind == BatchKind::export_ || kind == BatchKind::resetting) {
        EXPECT_GT(done.size(), cut->done.size()) << "the kill came with the journal up to date";
    }

    relaunch();
    // The notice, over the main window: the kind, how many were done, the names of those not.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("_NET_WM_WINDOW_TYPE_DIALOG") >= 1; }, 60000))
        << logs().right(3000).toStdString();
    const QString told = QStringLiteral("cut batch told: ") + Texts::text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer()
                                                                  .arg(CrashRecovery::batchName(kind))
                                                                  .arg(done.size())
                                                                  .arg(cut->projects.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return logs().contains(told); }, 10000)) << logs().right(3000).toStdString();
    const QString line = logs().section(told, 1).section(u'\n', 0, 0);
    const QString firstLeft =
        column(m_database, QStringLiteral("SELECT fileName FROM RProject WHERE projectId = '%1'").arg(left.first()))
            .value(0);
    EXPECT_TRUE(line.contains(Texts::textNotDone1().section(QStringLiteral("%1"), 0, 0))) << line.toStdString();
    EXPECT_TRUE(line.contains(firstLeft)) << line.toStdString();

    // The notice comes of itself after the crash: it leaves the keyboard
    // in the main window. Once the person moves the keyboard to it, Start
    // Again is its default button. Deleting and resetting ask first: that
    // question is answered with its default, and the progress window of the
    // work that follows is left alone (a key there would stop it).
    QString notice;
    ASSERT_NO_FATAL_FAILURE(moveKeyboardToNotice(notice));
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    if (kind == BatchKind::deleting || kind == BatchKind::resetting) {
        const QString progress = GlobalViewModel::title(
            kind == BatchKind::deleting ? GlobalViewModel::BulkWork::deleting : GlobalViewModel::BulkWork::resetting);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QString active = xdotool({QStringLiteral("getactivewindow")});
                return !active.isEmpty() && active != notice && shown("_NET_WM_WINDOW_TYPE_DIALOG") >= 1 &&
                       xdotool({QStringLiteral("getwindowname"), active}) != progress &&
                       xdotool({QStringLiteral("getwindowpid"), active}) == QString::number(m_program.processId()) &&
                       !xdotool({QStringLiteral("getwindowname"), active}).isEmpty();
            },
            30000));
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }
    const QString leftIds = quoted(left);
    const auto startedAgain = [&] {
        switch (kind) {
        case BatchKind::transcription:
            return column(
                       m_database,
                       QStringLiteral("SELECT projectId FROM RProject WHERE state IN (2, 3, 8) AND projectId IN (%1)")
                           .arg(leftIds))
                       .size() == left.size();
        case BatchKind::translation:
            return column(m_database, QStringLiteral("SELECT s.text1 FROM RSubtitle s JOIN RProject p ON s.taskId = "
                                                     "p.latestImportedSubTask WHERE p.projectId IN (%1) AND s.text1 "
                                                     "LIKE '[de]%'")
                                          .arg(leftIds))
                       .size() == left.size();
        case BatchKind::export_:
            // The Batch Export window over the projects left, for the person's folder.
            return shown("_NET_WM_WINDOW_TYPE_NORMAL") >= 2;
        case BatchKind::deleting:
            return column(m_database,
                          QStringLiteral("SELECT projectId FROM RProject WHERE state = 4 AND projectId IN (%1)")
                              .arg(leftIds))
                       .size() == left.size();
        case BatchKind::resetting:
            return column(m_database,
                          QStringLiteral("SELECT projectId FROM RProject WHERE state <> 8 AND projectId IN (%1)")
                              .arg(leftIds))
                       .size() == left.size();
        case BatchKind::moving:
            return column(m_database, QStringLiteral("SELECT projectId FROM RProject WHERE \"group\" = '%1' AND "
                                                     "projectId IN (%2)")
                                          .arg(cut->detail, leftIds))
                       .size() == left.size();
        case BatchKind::download:
            // Started or queued again (the hanging one downloads for good).
            return column(m_database, QStringLiteral("SELECT projectId FROM RProject WHERE urlState IN (1, 2, 3, 6) "
                                                     "AND projectId IN (%1)")
                                          .arg(leftIds))
                       .size() == left.size();
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(startedAgain, 90000)) << logs().right(3000).toStdString();
    EXPECT_FALSE(leftBehind(m_data) && leftBehind(m_data)->projects == cut->projects)
        << "the old entry was read and removed";
}

INSTANTIATE_TEST_SUITE_P(EveryBatchKind, CrashRelaunchOfBatch, testing::ValuesIn(allBatchKinds()),
                         [](const auto& info) { return batchKindKey(info.param).toStdString(); });

// A download of its own (the project's main action, no batch) cut by the
// kill keeps no journal: the next launch names it all the same, paused as the
// launch's repair leaves it, and Start Again downloads it again.
TEST_F(CrashRelaunch, ADownloadOfItsOwnIsNamedAndStartsAgain) {
    ASSERT_TRUE(killChildAt(kOwnDownload));
    ASSERT_FALSE(leftBehind(m_data)) << "a download of its own was journaled after all";
    const QStringList cut =
        column(m_database, QStringLiteral("SELECT projectId FROM RProject WHERE urlState IN (1, 2)"));
    ASSERT_EQ(cut.size(), 1);
    relaunch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("_NET_WM_WINDOW_TYPE_DIALOG") >= 1; }, 60000))
        << logs().right(3000).toStdString();
    const QString told = QStringLiteral("cut batch told: ") + Texts::text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer()
                                                                  .arg(CrashRecovery::batchName(BatchKind::download))
                                                                  .arg(0)
                                                                  .arg(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logs().contains(told); }, 10000)) << logs().right(3000).toStdString();
    EXPECT_TRUE(logs().section(told, 1).section(u'\n', 0, 0).contains(QStringLiteral("crash l'été 1")));
    QString notice;
    ASSERT_NO_FATAL_FAILURE(moveKeyboardToNotice(notice));
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return column(m_database,
                          QStringLiteral("SELECT projectId FROM RProject WHERE urlState IN (1, 2, 6) AND projectId = "
                                         "'%1'")
                              .arg(cut.first()))
                       .size() == 1;
        },
        90000))
        << logs().right(3000).toStdString();
}

// Every row of a transcript deleted, the program killed 150 ms after: the
// next launch purges the deleted rows, and the rows are all there in the
// snapshot the delete kept of the task before it, as they were.
TEST_F(CrashRelaunch, RowsDeletedJustBeforeTheKillAreKeptInASnapshot) {
    ASSERT_TRUE(killChildAt(kRowsDeleted, {}, QStringLiteral("xcb")));
    const QString taskId = QStringLiteral("crash rows l'été-task");
    const QString project = QStringLiteral("crash rows l''été");
    ASSERT_EQ(column(m_database, QStringLiteral("SELECT count(*) FROM RSubtitle WHERE taskId = '%1' AND state = 4")
                                     .arg(project + "-task"))
                  .value(0),
              QString::number(kDeletedRows))
        << "the kill came before the delete was stored";
    relaunch();
    // The launch's purge has run once the deleted rows are gone.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return column(m_database,
                          QStringLiteral("SELECT count(*) FROM RSubtitle WHERE taskId = '%1'").arg(project + "-task"))
                       .value(0) == QStringLiteral("0");
        },
        60000))
        << logs().right(3000).toStdString();
    const QStringList kept = column(
        m_database, QStringLiteral("SELECT t.taskId FROM RTask t WHERE t.project = '%1' AND t.taskId <> '%2' AND "
                                   "t.state <> 4 AND (SELECT count(*) FROM RSubtitle s WHERE s.taskId = t.taskId AND "
                                   "s.state = 0) = %3")
                        .arg(project, QString(taskId).replace(u'\'', QStringLiteral("''")))
                        .arg(kDeletedRows));
    ASSERT_EQ(kept.size(), 1) << "no snapshot holds the deleted rows";
    const QStringList texts =
        column(m_database, QStringLiteral("SELECT text FROM RSubtitle WHERE taskId = '%1' ORDER BY oid").arg(kept.first()));
    ASSERT_EQ(texts.size(), kDeletedRows);
    EXPECT_EQ(texts.first(), QStringLiteral("row 1 l'été"));
    EXPECT_EQ(texts.last(), QStringLiteral("row %1 l'été").arg(kDeletedRows));
}

// The editors open at the kill open again, one in its tab and one in its own
// window; the crash report that comes after leaves the keyboard where the
// person is typing.
TEST_F(CrashRelaunch, TheEditorsComeBackAndTheCrashReportLeavesTheKeyboard) {
    ASSERT_TRUE(killChildAt(kEditors));
    relaunch();
    const QString record = m_data + QStringLiteral("/editors.open");
    QJsonArray open;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(record);
            open = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array() : QJsonArray();
            return open.size() == 2;
        },
        60000))
        << logs().right(3000).toStdString();
    QMap<QString, bool> ownWindow;
    for (const QJsonValue& value : open)
        ownWindow.insert(value[QStringLiteral("project")].toString(), value[QStringLiteral("window")].toBool());
    EXPECT_EQ(ownWindow, (QMap<QString, bool>{{QStringLiteral("crash tab l'été"), false},
                                              {QStringLiteral("crash window l'été"), true}}));
    // The main window and the editor's own window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("_NET_WM_WINDOW_TYPE_NORMAL") == 2; }, 30000));

    // The person works in the main window when the crash report comes.
    // The main window: the shown one not titled with the editor's project.
    QString main;
    for (const QString& id :
         xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(m_program.processId()), QStringLiteral(".")})
             .split(u'\n', Qt::SkipEmptyParts)) {
        const QString name = xdotool({QStringLiteral("getwindowname"), id});
        if (!name.isEmpty() && !name.contains(QStringLiteral("crash window")) && main.isEmpty() &&
            shownWindowsOf(m_program.processId(), QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")) > 0)
            main = id;
    }
    ASSERT_FALSE(main.isEmpty());
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool({QStringLiteral("getactivewindow")}) == main; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("_NET_WM_WINDOW_TYPE_NORMAL") == 3; }, 60000))
        << "no crash report came";
    // A moment for the window manager to hand the focus on, were it to.
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(100);
        ASSERT_EQ(xdotool({QStringLiteral("getactivewindow")}).toStdString(), main.toStdString())
            << "the crash report took the keyboard";
    }
}

} // namespace
