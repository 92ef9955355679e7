// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordFileListVM.h"

#include "editor/TaskEditorViewModel.h"
#include "media/MediaJoin.h"
#include "media/MediaKit.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordFilePort.h"
#include "recording/RecordPort.h"
#include "recording/RecordViewModel.h"
#include "recording/SpeechRecordReplayHandler.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "subtitles/ExportDocument.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "tools/TemplateDBHelper.h"
#include "tools/TemplateKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Name of the bundled template that viewFileText falls back on when TemplateDBHelper has no stored
// one.
const QString kTextTemplate = QStringLiteral("example-seg-with-translate");

// The file's rows in the task, in order.
QList<RSubtitle> rowsOfFile(const QString& taskId, qint64 fileId) {
    // Rows without a sid belong to no file and are passed over; deleteFile clears the sid of a
    // deleted file's rows, so they stop appearing here.
    QList<RSubtitle> rows;
    for (const RSubtitle& row : ProjectKit::activeSubtitles(taskId))
        if (row.sid && *row.sid == fileId)
            rows.append(row);
    RSubtitleOrder::sortStandard(rows);
    return rows;
}

// Both sides are resolved through symbolic links and ".." first, so a link inside the folder that
// points elsewhere does not count as inside. canonicalFilePath gives an empty string for something
// that does not exist, which answers false. The added slash keeps the folder "/p/12" from matching
// "/p/123/a.m4a".
bool isInside(const QString& path, const QString& folder) {
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    return !canonicalFolder.isEmpty() && !canonicalPath.isEmpty() &&
           canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

// Finds the list among the session's direct children, or makes it there, so repeated calls for one
// session share the same object. The session owns it as its QObject parent, and callers must not
// delete it. The answer is null when the session has no file port.
RecordFileListVM* RecordFileListVM::of(RecordViewModel& session) {
    if (auto* existing = session.findChild<RecordFileListVM*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    RecordFilePort* port = session.services().files;
    if (!port)
        return nullptr;
    return new RecordFileListVM(session, *port);
}

// The replay handler's factory keeps a reference to the port, so the port has to outlive this
// object.
RecordFileListVM::RecordFileListVM(RecordViewModel& session, RecordFilePort& port)
    : QObject(&session), m_session(session), m_port(port),
      m_replay(std::make_unique<SpeechRecordReplayHandler>(
          [&port](const QString& path, QObject* context) { return port.openPlayer(path, context); })) {
    // The list starts out sorted by creation time alone, in the direction that saveSortOrder last
    // stored.
    stSortOrder = {RecordFileSort{RecordFileSort::Key::createTime,
                                  bool(SettingsStore::read(SettingsKey::tb_file_order_createtime))}};
    // m_lastSelection remembers which selection the button flags were worked out for. The
    // session's set can be changed without going through setSelection, and comparing the two is
    // how the handler below notices it.
    m_lastSelection = m_session.stSelectionStream;
    updateSelection(m_lastSelection);
    // The live recording selects its new file through the session.
    connect(&m_session, &RecordViewModel::changed, this, [this] {
        if (m_session.stSelectionStream != m_lastSelection)
            updateSelection(m_session.stSelectionStream);
    });
    // A released session must not leave a replay running, so playback ends with it.
    connect(&m_session, &RecordViewModel::released, this, [this] { m_replay->stop(); });
    connect(m_replay.get(), &SpeechRecordReplayHandler::changed, this, &RecordFileListVM::changed);
    // Size, length and state of a file change as it is recorded or merged.
    ObjectStore::observe<RFile>(this, [this](const RecordChange&) { emit changed(); });
}

RecordFileListVM::~RecordFileListVM() = default;

// ---- Selection ----------------------------------------------------------------------------------

QList<RFile> RecordFileListVM::sortedStreams() const {
    // Starts from the project's own stream order. Without a stored project the list is empty.
    QList<RFile> files;
    if (auto project = ObjectStore::object<RProject>(m_session.project.projectId))
        files = ObjectStore::resolve(project->streams);
    const QList<RecordFileSort> order = stSortOrder;
    // The sort keys are tried in order and a later key decides only when the earlier ones tie.
    // Files equal under every key keep the project's order, because the sort is stable.
    std::stable_sort(files.begin(), files.end(), [&order](const RFile& a, const RFile& b) {
        for (const RecordFileSort& sort : order) {
            int c = 0;
            switch (sort.key) {
            case RecordFileSort::Key::createTime:
                c = a.createTime < b.createTime ? -1 : (b.createTime < a.createTime ? 1 : 0);
                break;
            case RecordFileSort::Key::audioLen:
                c = a.audioLen < b.audioLen ? -1 : (b.audioLen < a.audioLen ? 1 : 0);
                break;
            case RecordFileSort::Key::fileSize:
                c = a.fileSize < b.fileSize ? -1 : (b.fileSize < a.fileSize ? 1 : 0);
                break;
            }
            // Reversing swaps the test and does not negate the result, so two equal files are
            // still "not less" either way, as a strict ordering requires. With createTime
            // reversed, a newer a gives c = 1 and comes first.
            if (c != 0)
                return sort.reverse ? c > 0 : c < 0;
        }
        return false;
    });
    return files;
}

// The files come in the project's stream order, not in the order shown or clicked, and
// mergeSelectedFiles joins them in that order. Selected ids that the project no longer holds drop
// out, so the result can be shorter than the selection.
QList<RFile> RecordFileListVM::selectedFiles() const {
    QList<RFile> selected;
    const auto project = ObjectStore::object<RProject>(m_session.project.projectId);
    if (!project)
        return selected;
    for (const RFile& file : ObjectStore::resolve(project->streams))
        if (m_session.stSelectionStream.contains(file.id))
            selected.append(file);
    return selected;
}

void RecordFileListVM::setSelection(const QSet<qint64>& ids) {
    // Both sets have to match before the call is skipped: the session may already hold these ids
    // while the buttons still reflect an older selection.
    if (m_session.stSelectionStream == ids && m_lastSelection == ids)
        return;
    m_session.stSelectionStream = ids;
    updateSelection(ids);
}

// Sets the button flags from the number of ids alone. With none everything is off; with one,
// trash, turn, download and play are on; with two, merge comes on while download and play go off.
void RecordFileListVM::updateSelection(const QSet<qint64>& ids) {
    m_lastSelection = ids;
    const qsizetype n = ids.size();
    isEnableMergeButton = n >= 2;
    isEnableTrashButton = n >= 1;
    isEnableTurnButton = n >= 1;
    isEnableDownloadButton = n == 1;
    isEnablePlayButton = n == 1;
    emit changed();
}

// A stored address may be a plain absolute path or a URL. A path is taken as it stands, without
// URL decoding, so a "%" or "#" in a file name survives. Anything that is not a local file gives
// nullopt. Whether the file exists is not looked at here; usableFile does that.
std::optional<QString> RecordFileListVM::filePath(const RFile& file) {
    const QString& text = file.url;
    if (text.startsWith(u'/'))
        return QDir::cleanPath(text);
    const auto url = String::storedUrl(text);
    if (!url || !url->isLocalFile() || url->toLocalFile().isEmpty())
        return std::nullopt;
    return QDir::cleanPath(url->toLocalFile());
}

// Files without a local path are left out, so positions in the result need not match those in the
// input.
QStringList RecordFileListVM::fileURLs(const QList<RFile>& files) {
    QStringList paths;
    for (const RFile& file : files)
        if (auto path = filePath(file))
            paths.append(*path);
    return paths;
}

// The stored state is preferred because the caller's copy may date from before a recording or
// merge began or ended. The copy's own state counts only when the store has no such file.
bool RecordFileListVM::isBeingWritten(const RFile& file) {
    const auto stored = ObjectStore::object<RFile>(file.id);
    const RFileState state = stored ? stored->state : file.state;
    return state == RFileState::recording || state == RFileState::merging;
}

// True means the caller must stop, and the person has already been told. One file still being
// written refuses the whole list; an empty list is never refused.
bool RecordFileListVM::refuseWhileWritten(const QList<RFile>& files) {
    if (std::none_of(files.begin(), files.end(), [](const RFile& file) { return isBeingWritten(file); }))
        return false;
    m_session.services().port.showError(Texts::textTheFileIsStillBeingWrittenStopItsRecordingFi());
    return true;
}

// Returns the path when it is a regular, readable file. Otherwise it shows the error itself, so
// callers just leave or skip the file.
std::optional<QString> RecordFileListVM::usableFile(const RFile& file) {
    const std::optional<QString> path = filePath(file);
    if (path) {
        const QFileInfo info(*path);
        if (info.isFile() && info.isReadable())
            return path;
    }
    m_session.services().port.showError(MText::sysCantAccessFile() + u' ' + file.url);
    return std::nullopt;
}

// Compares the size noted in the store with the size on disk. With 1000000 bytes noted and 400000
// left the file is refused; a file that has grown passes. A noted size of 0 or less means there is
// nothing to compare with, and the file passes too.
bool RecordFileListVM::refuseWhenCut(const RFile& file, const QString& path) {
    const auto stored = ObjectStore::object<RFile>(file.id);
    const qint64 written = stored ? stored->fileSize : file.fileSize;
    const qint64 left = QFileInfo(path).size();
    if (written <= 0 || left >= written)
        return false;
    m_session.services().port.showError(Texts::textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI().arg(
        QDir::toNativeSeparators(path), Int64::byteCountFormatterText(left, ByteCountStyle::file),
        Int64::byteCountFormatterText(written, ByteCountStyle::file)));
    return true;
}

bool RecordFileListVM::refuseWhenUnreadable(const QString& path) {
    // A file damaged outside the program at its full size: the player would
    // stand at 00:00, and a project made of it would fail.
    const double seconds = MediaKit::mediaDuration(path);
    // The finite test matters beside the comparison, as an infinite duration would pass "> 0" on
    // its own.
    if (std::isfinite(seconds) && seconds > 0)
        return false;
    m_session.services().port.showError(QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                                        Texts::textTheFinishedFileCannotBeRead1().arg(Texts::textNotDecoded()));
    return true;
}

// ---- Play, save, reveal --------------------------------------------------------------------------

void RecordFileListVM::playSelectedFiles() {
    // A file still being written stops the whole call, while one that is missing, cut or
    // unreadable is skipped after its message and the rest go on.
    const QList<RFile> files = selectedFiles();
    if (refuseWhileWritten(files))
        return;
    for (const RFile& file : files) {
        const std::optional<QString> path = usableFile(file);
        if (!path || refuseWhenCut(file, *path) || refuseWhenUnreadable(*path))
            continue;
        // Video goes to the port to be opened; the replay handler plays sound recordings.
        if (file.video) {
            m_port.open(*path);
            continue;
        }
        currentSelectSingleFile = file;
        m_replay->replay(file);
        // The timer is bound to this object, so it does not fire once the object is gone. The
        // lambda holds its own copy of the file, as the loop variable will have ended by then.
        QTimer::singleShot(300, this, [this, file] { selectFirstRow(file); });
        emit changed();
    }
}

void RecordFileListVM::selectFirstRow(const RFile& file) {
    if (m_session.taskEditorViewModel)
        m_session.taskEditorViewModel->selectRowAtStreamFileTime(file.id, 0);
}

void RecordFileListVM::saveSelectedFiles() {
    // Each file is judged on its own in saveFile, so one still being recorded does not keep the
    // others from being saved.
    for (const RFile& file : selectedFiles())
        saveFile(file);
}

void RecordFileListVM::saveFile(const RFile& file) {
    // A copy of a file still being written would be cut short.
    if (refuseWhileWritten({file}))
        return;
    const std::optional<QString> path = usableFile(file);
    if (!path)
        return;
    // The suggested name is the task snapshot's name, or else the file's own name up to its last
    // dot: "stream_a.b.m4a" gives "stream_a.b".
    const QString name = !file.taskSnapShotName.isEmpty() ? file.taskSnapShotName : QFileInfo(*path).completeBaseName();
    m_port.saveCopy(*path, name);
}

void RecordFileListVM::revealSelectedFiles() {
    for (const RFile& file : selectedFiles())
        revealFile(file);
}

void RecordFileListVM::revealFile(const RFile& file) {
    // Unlike playing or saving, this is allowed while the file is still being written, since
    // nothing reads its contents.
    if (const std::optional<QString> path = usableFile(file))
        m_port.reveal(*path);
}

// ---- Rows and text ------------------------------------------------------------------------------

void RecordFileListVM::showFileRows(const RFile& file) {
    if (TaskEditorViewModel* editor = m_session.taskEditorViewModel)
        showFileRows(file, *editor);
}

void RecordFileListVM::showFileRows(const RFile& file, TaskEditorViewModel& editor) {
    // Snapshots are loaded on first need. If none has the file's taskId, the editor stays on the
    // task it shows.
    if (!editor.snapshots)
        editor.refreshSnapshots();
    for (const RTask& snapshot : editor.snapshots.value_or(QList<RTask>()))
        if (snapshot.taskId == file.taskId) {
            editor.switchTask(snapshot, std::nullopt, file.id);
            return;
        }
}

std::optional<QString> RecordFileListVM::templateTextFromBundle(const QString& name) {
    return ProjectKit::bundleText(name);
}

QString RecordFileListVM::textFileName(const RFile& file, const QString& dateTimeId) {
    // File 7 without a snapshot name and with the id "X" gives "Stream-7-X.txt", which
    // safeFileName then makes fit for the disk.
    const QString base =
        !file.taskSnapShotName.isEmpty() ? file.taskSnapShotName : QStringLiteral("Stream-%1").arg(file.id);
    return ExportDocument::safeFileName(base + u'-' + dateTimeId + QStringLiteral(".txt"));
}

QString RecordFileListVM::projectName(const RFile& file, const QStringList& takenNames) {
    const QString base =
        !file.taskSnapShotName.isEmpty() ? file.taskSnapShotName : QStringLiteral("Stream2P-%1").arg(file.id);
    // A free name is returned untouched, even when it already ends in a number.
    if (!takenNames.contains(base))
        return base;
    // A name numbered already (a live project's "Meeting (2)") counts on from
    // its number, never gaining a second one ("Meeting (2) (2)").
    static const QRegularExpression numbered(QStringLiteral("^(.*) \\((\\d+)\\)$"));
    const QRegularExpressionMatch match = numbered.match(base);
    const QString stem = match.hasMatch() ? match.captured(1) : base;
    // "Meeting (2)" splits into "Meeting" and 2, so the search starts at "Meeting (3)"; a plain
    // "Meeting" starts at "Meeting (2)". The loop below counts up until a name is free.
    int n = match.hasMatch() ? match.captured(2).toInt() + 1 : 2;
    QString name = QStringLiteral("%1 (%2)").arg(stem).arg(n);
    while (takenNames.contains(name))
        name = QStringLiteral("%1 (%2)").arg(stem).arg(++n);
    return name;
}

namespace {

// The names the project list shows now: each project's name as stored and
// without its extension.
QStringList projectNamesInUse() {
    QStringList names;
    for (const RProject& p : ObjectStore::objects<RProject>()) {
        if (p.state == ProjectState::deleted)
            continue;
        // Both forms are listed because a new name is compared as a whole: with "Talk.m4a" stored,
        // a new "Talk" counts as taken as well. Deleted projects do not hold on to their names.
        names << p.fileName << String::deletingPathExtension(p.fileName);
    }
    return names;
}

} // namespace

QString RecordFileListVM::textFolder() {
    // One folder of the user's own for the run, under a name no one can guess;
    // the files stay once written, for the application that shows them.
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("quillon-text-XXXXXX")));
    // Without this the folder and the texts in it would be deleted when the static object is
    // destroyed at exit. An empty result tells viewFileText that the folder could not be made.
    folder.setAutoRemove(false);
    return folder.isValid() ? folder.path() : QString();
}

void RecordFileListVM::viewFileText(const RFile& file) {
    // The rows come from the session's current task. The rendered text is written to a new file
    // and handed to the port to open.
    const QList<RSubtitle> rows = rowsOfFile(m_session.task.taskId, file.id);
    QString templateText;
    if (const auto stored = TemplateDBHelper::viewTextTemplate())
        templateText = stored->content;
    else
        templateText = templateTextFromBundle(kTextTemplate).value_or(QString());
    QString text;
    try {
        text = TemplateKit::render(templateText, TemplateKit::makeContext(m_session.project, rows));
    } catch (const std::exception& e) {
        // A template that fails to render is logged and leaves the text empty; the file is still
        // written and opened.
        LogMan::app().error(QStringLiteral("the view-text template failed: ") + QString::fromUtf8(e.what()));
        text.clear();
    }
    const QString folder = textFolder();
    QString error;
    if (folder.isEmpty()) {
        error = Texts::textNoPrivateTemporaryFolder();
    } else {
        const QString path = QDir(folder).filePath(textFileName(file, UIDKit::dateTimeId()));
        const auto failure = FileWrite::writeText(path, text);
        if (!failure) {
            m_lastTextFile = path;
            m_port.open(path);
            return;
        }
        error = failure->text();
    }
    MErr::report(DomainError::text(error), QStringLiteral(" view text"), false);
    m_session.services().port.showError(MText::sysFailed() + QStringLiteral(": ") + error);
}

// ---- Convert --------------------------------------------------------------------------------------

void RecordFileListVM::convertSelectedFilesToProjects() {
    const QList<RFile> files = selectedFiles();
    // Checked for the whole selection first, so that a batch is not half converted.
    // convertFileToProject checks again because it can also be called for a single file.
    if (refuseWhileWritten(files))
        return;
    for (const RFile& file : files)
        convertFileToProject(file);
}

void RecordFileListVM::convertFileToProject(const RFile& file) {
    if (refuseWhileWritten({file}))
        return;
    const QString folder = AppPaths::streamPath();
    VelkApp::makePath(folder);
    const std::optional<QString> source = filePath(file);
    if (!source || !QFileInfo(*source).isFile()) {
        m_session.services().port.showError(MText::sysCantAccessFile() + u' ' + file.url);
        return;
    }
    // No project is made of a file that lost its sound.
    if (refuseWhenCut(file, *source) || refuseWhenUnreadable(*source))
        return;
    const QString suffix = QFileInfo(*source).suffix();
    const QString destination = QDir(folder).filePath(QStringLiteral("Stream-") + UIDKit::dateTimeId() + u'.' + suffix);
    // Copied beside its place and then renamed into it: a copy cut short
    // never stands under the project's name, and nothing is overwritten.
    const QString partial = destination + QStringLiteral(".part");
    // QFile::copy refuses to overwrite, so a partial file left from an earlier attempt would make
    // the copy below fail.
    QFile::remove(partial);
    QString failure;
    // The branches run in order, and each later step is reached only if the one before succeeded.
    // An empty failure text at the end means the copy stands under its final name.
    if (QFileInfo::exists(destination))
        failure = Texts::textTheFileExistsAlready1().arg(destination);
    else if (QFile in(*source); !in.copy(partial))
        failure = FileWrite::failureText(destination, in.errorString());
    else if (!QFile::rename(partial, destination))
        failure = Texts::textTheCopyCouldNotBePutInPlace1().arg(destination);
    if (!failure.isEmpty()) {
        // Only the partial copy is cleared away. The destination is left alone, since it may be a
        // file that was there before.
        QFile::remove(partial);
        MErr::report(DomainError::text(failure), QStringLiteral(" convert recording ") + *source, false);
        m_session.services().port.showError(MText::sysFailed() + QStringLiteral(": ") + failure);
        return;
    }
    RProjectApppendParam param;
    // The new project records which file and project it came from. It is given the copy's address,
    // not the recording's, so deleting the recording later leaves its media in place.
    param.fromSid = file.id;
    param.fromPid = file.projectId;
    param.fileName = projectName(file, projectNamesInUse());
    const QList<RProject> made = m_session.services().global.addProjects({QUrl::fromLocalFile(destination)}, {}, param);
    // Said where the person asked, by the new project's name.
    for (const RProject& project : made)
        m_session.showToast(QStringLiteral("✅ ") + MText::sysAdded() + QStringLiteral(": ") + project.fileName);
    m_port.raiseMainWindow();
}

// ---- Delete ----------------------------------------------------------------------------------------

void RecordFileListVM::deleteSelectedFiles() {
    const QList<RFile> files = selectedFiles();
    if (files.isEmpty() || refuseWhileWritten(files))
        return;
    QStringList ids;
    for (const RFile& file : files)
        ids << QString::number(file.id);
    // Asked once for the whole selection, with the ids listed like "7,9". Nothing has been changed
    // up to this point, so a refusal leaves the selection as it was.
    if (!m_port.confirmDelete(Texts::textDeleteFile() + u' ' + ids.join(u',')))
        return;
    // The selection and the current file are cleared before the deletion, so that the buttons and
    // the list do not refer to files that are going away.
    setSelection({});
    currentSelectSingleFile.reset();
    for (const RFile& file : files)
        deleteFile(file);
    emit changed();
}

void RecordFileListVM::confirmDeleteFile(const RFile& file) {
    if (refuseWhileWritten({file}))
        return;
    // The time is converted to a fixed offset so that the ISO text carries it, for example
    // "+02:00"; Qt writes a plain local time without one.
    const QString message = Texts::textDeleteFile() + u' ' + QString::number(file.id) + QStringLiteral(" - ") +
                            file.createTime.toOffsetFromUtc(file.createTime.offsetFromUtc()).toString(Qt::ISODate);
    if (!m_port.confirmDelete(message))
        return;
    setSelection({});
    currentSelectSingleFile.reset();
    deleteFile(file);
    emit changed();
}

void RecordFileListVM::deleteFile(const RFile& file) {
    // The recording would go on into a file that is gone.
    if (refuseWhileWritten({file}))
        return;
    // A file being replayed stops first.
    if (m_replay->record() && m_replay->record()->id == file.id)
        m_replay->stop();
    const std::optional<QString> path = filePath(file);
    // The file's rows are looked up by sid across the whole store, not just in the current task.
    const QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("sid"), file.id));
    try {
        // Taking the file off the project, marking it deleted and unlinking its rows happen in one
        // transaction. The media is removed from disk only afterwards, so a failed write returns
        // with the recording still whole.
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(m_session.project.projectId, [&](RProject& project) {
                const QList<qint64> keys = project.streams.keys();
                const qsizetype at = keys.indexOf(file.id);
                // indexOf gives -1 when the project no longer lists the file, and then there is
                // nothing to take out.
                if (at >= 0)
                    project.streams.removeAt(at);
            });
            t.modify<RFile>(file.id, [](RFile& stored) { stored.deleted = true; });
            // The subtitles themselves are kept; they merely lose their link to the file.
            for (const RSubtitle& row : rows)
                t.modify<RSubtitle>(row.id, [](RSubtitle& stored) { stored.sid = std::nullopt; });
        });
    } catch (const std::exception& e) {
        MErr::report(e, QStringLiteral(" delete recording"), false);
        m_session.services().port.showError(MText::sysFailed() + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return;
    }
    // The session holds its own copy of the project, which would otherwise still list the deleted
    // file.
    if (auto project = ObjectStore::object<RProject>(m_session.project.projectId))
        m_session.project = *project;
    // The address is stored data: only media inside the project's own folder goes.
    if (path && QFileInfo(*path).isFile() &&
        isInside(*path, QDir(AppPaths::projectsPath()).filePath(m_session.project.projectId)))
        QFile::remove(*path);
    else if (path && QFileInfo::exists(*path))
        LogMan::app().warning(QStringLiteral("a deleted recording's media lies outside its project, kept: ") + *path);
}

// ---- Merge -------------------------------------------------------------------------------------------

void RecordFileListVM::setMerging(bool on) {
    // Listeners are told only when the state really changes.
    if (m_merging == on)
        return;
    m_merging = on;
    emit changed();
}

qint64 RecordFileListVM::createMergeRow(bool video, const QString& extension, QString& path) {
    // The next id is one above the highest stored: 42 after 41, and 1 in an empty store.
    const qint64 id = qint64(ObjectStore::maxOf<RFile, qint64>(QStringLiteral("id")).value_or(0)) + 1;
    const QString uid = UIDKit::dateTimeId();
    path = QDir(m_session.project.makeProjectFolder()).filePath(QStringLiteral("stream_") + uid + extension);
    RFile file;
    file.id = id;
    file.fileId = uid;
    file.projectId = m_session.project.projectId;
    file.taskId = m_session.task.taskId;
    file.url = path;
    file.source = StreamSource::merge;
    file.video = video;
    // The row exists before the merge has written anything. In this state isBeingWritten answers
    // true for it, so it cannot be played, saved, converted, deleted or merged until mergeWritten
    // sets it to inited.
    file.state = RFileState::merging;
    file.taskSnapShotName =
        m_session.taskEditorViewModel ? m_session.taskEditorViewModel->task().snapshotName : QString();
    // The file and its place in the project's streams are stored together, so neither can exist
    // without the other.
    ObjectStore::write([&](WriteTxn& t) {
        t.add(file);
        t.modify<RProject>(m_session.project.projectId, [&](RProject& stored) { stored.streams.append(file); });
    });
    if (auto project = ObjectStore::object<RProject>(m_session.project.projectId))
        m_session.project = *project;
    return id;
}

// True means the merge has started, not that it is done; the outcome arrives later in mergeWritten
// or mergeFailed. False means nothing was started.
bool RecordFileListVM::mergeSelectedFiles() {
    const QList<RFile> files = selectedFiles();
    if (files.size() < 2 || refuseWhileWritten(files))
        return false;
    const auto videos = std::count_if(files.begin(), files.end(), [](const RFile& f) { return f.video; });
    // Sound and video cannot be joined together: two videos and one sound file give videos = 2 out
    // of 3 and are refused.
    if (videos > 0 && videos < files.size()) {
        m_session.services().port.showError(Texts::textMergeFilesMustBeAllVideosOr());
        return false;
    }
    // Every input is looked at before the output's row exists.
    QStringList inputs;
    for (const RFile& file : files) {
        // A single missing or cut input calls off the whole merge, as the result would otherwise
        // lack a part.
        const std::optional<QString> path = usableFile(file);
        if (!path || refuseWhenCut(file, *path))
            return false;
        inputs.append(*path);
    }
    const bool video = videos > 0;
    QString output;
    qint64 rowId = 0;
    try {
        // A merged video keeps the extension of the first input, or "mp4" if that has none; merged
        // sound is written as ".m4a" whatever the inputs were.
        const QString suffix = QFileInfo(inputs.first()).suffix();
        rowId = createMergeRow(
            video, video ? u'.' + (suffix.isEmpty() ? QStringLiteral("mp4") : suffix) : QStringLiteral(".m4a"), output);
    } catch (const std::exception& e) {
        m_session.services().port.showError(Texts::textMergeAudioFilesFail() + u' ' + QString::fromUtf8(e.what()));
        return false;
    }
    // Set before the work starts, so that a quick finish cannot turn the flag off before it was
    // turned on.
    setMerging(true);
    // The merge can outlast this object. The callbacks test this pointer and do nothing once the
    // object is gone.
    const QPointer<RecordFileListVM> self(this);
    if (video) {
        const QString folder = QFileInfo(output).absolutePath();
        m_port.runner().start([self, inputs, output, folder, rowId](const CancelToken& cancel) {
            MediaKit::mergeAudioFilesWithFFmpeg(
                inputs, output, folder,
                [self, output, rowId](const std::optional<DomainError>& failure) {
                    if (!self)
                        return;
                    // A merge that reports no failure but leaves no output file is treated as
                    // failed too.
                    if (failure || !QFileInfo(output).isFile())
                        self->mergeFailed(rowId, failure ? failure->localizedDescription() : QString());
                    else
                        self->mergeWritten(rowId, output);
                },
                cancel);
        });
    } else {
        MediaKit::concatenateAudioFiles(m_port.runner(), output, inputs, [self, output, rowId] {
            if (!self)
                return;
            // This callback carries no result, so the output's existence is the only sign of
            // success, and a failure has no detail to pass on.
            if (!QFileInfo(output).isFile())
                self->mergeFailed(rowId, QString());
            else
                self->mergeWritten(rowId, output);
        });
    }
    return true;
}

void RecordFileListVM::mergeFailed(qint64 rowId, const QString& detail) {
    LogMan::app().error(QStringLiteral("the merge of recordings wrote nothing: ") + detail);
    try {
        // Takes back what createMergeRow stored: the row is marked deleted and leaves the
        // project's streams, so no entry stays behind in the merging state.
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RFile>(rowId, [](RFile& stored) { stored.deleted = true; });
            t.modify<RProject>(m_session.project.projectId, [&](RProject& project) {
                const qsizetype at = project.streams.keys().indexOf(rowId);
                if (at >= 0)
                    project.streams.removeAt(at);
            });
        });
    } catch (const std::exception& e) {
        MErr::report(e, QStringLiteral(" merge row"), false);
    }
    if (auto project = ObjectStore::object<RProject>(m_session.project.projectId))
        m_session.project = *project;
    setMerging(false);
    // The merge's own failure already begins with the words of a failed
    // merge; told once, with its reason.
    const QString failed = Texts::textMergeAudioFilesFail();
    // Three cases: no detail shows the general message, a detail that already starts with it is
    // shown as it is, and any other detail is added after it.
    m_session.services().port.showError(detail.isEmpty()            ? failed
                                        : detail.startsWith(failed) ? detail
                                                                    : failed + u' ' + detail);
}

void RecordFileListVM::mergeWritten(qint64 rowId, const QString& path) {
    const QPointer<RecordFileListVM> self(this);
    // The duration is loaded through the runner and the row is completed in the callback, so the
    // merge still counts as running until then.
    URL::loadMediaDuration(m_port.runner(), path, [self, rowId, path](double seconds) {
        if (!self)
            return;
        qint64 length = 0;
        // Lengths are stored in whole milliseconds, cut and not rounded: 12.3456 seconds become
        // 12345. An unusable duration is reported and leaves 0, but the merged file is still kept
        // and its row finished.
        if (std::isfinite(seconds) && seconds >= 0)
            length = qint64(std::trunc(seconds * 1000));
        else
            self->m_session.services().port.showError(Texts::textGetAudioFileDurationErr() + QStringLiteral(" -> ") +
                                                      path);
        try {
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RFile>(rowId, [&](RFile& stored) {
                    // The size noted here is what refuseWhenCut later compares the file on disk
                    // with.
                    stored.fileSize = QFileInfo(path).size();
                    stored.audioLen = length;
                    stored.state = RFileState::inited;
                });
            });
        } catch (const std::exception& e) {
            MErr::report(e, QStringLiteral(" merge row"), false);
        }
        self->setMerging(false);
        if (TaskEditorViewModel* editor = self->m_session.taskEditorViewModel)
            editor->raiseToast(Texts::textMergeFinished());
        emit self->changed();
    });
}

// ---- Marks and sort ------------------------------------------------------------------------------

void RecordFileListVM::toggleMarked(WriteTxn& t, const RFile& file) {
    // Runs inside the caller's transaction and flips the stored value, not the one in the passed
    // copy, which may be out of date.
    t.modify<RFile>(file.id, [](RFile& stored) { stored.marked = !stored.marked; });
}

void RecordFileListVM::toggleAutoScroll(WriteTxn& t) {
    // Also part of the caller's transaction, which decides when the change is committed.
    t.modify<RProject>(m_session.project.projectId,
                       [](RProject& project) { project.recordAutoScroll = !project.recordAutoScroll; });
}

void RecordFileListVM::saveSortOrder(const QList<RecordFileSort>& order) {
    stSortOrder = order;
    for (const RecordFileSort& sort : order)
        if (sort.key == RecordFileSort::Key::createTime) {
            // Only the direction of the creation time is written to the settings. Sorting by
            // length or size lasts as long as this object, and the next one starts by creation
            // time again.
            SettingsStore::write(SettingsKey::tb_file_order_createtime, sort.reverse);
            break;
        }
    emit changed();
}
