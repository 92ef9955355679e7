// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchExportKit.h"

#include "editor/EditorRows.h"
#include "editor/kits/ExportKit_Editor.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectsWithKeys.h"
#include "subtitles/ExportDocument.h"
#include "texts/Texts.h"
#include "tools/TemplateKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include <sys/stat.h>

namespace BatchExport {

namespace {

// Carries out a batch export: dispatch() turns the settings into an Operation, and run() passes
// the Job to runEachFile(), which writes one file per project, or to runCombined(), which reads
// the projects first and then writes a single target. Both end in writeWhole(); the per-file run
// takes its rows from ReadAhead's thread, the combined one calls readProject() itself.
// plannedFiles() works out the per-file names without writing, with the same helpers as
// runEachFile(), so the two must change together. runRecord() has to be called before the run,
// because writtenByRun() compares what lay under each name then with what lies there later.
const QString kGap = QStringLiteral("\n\n");
constexpr qsizetype kMaxNameBytes = 200;
constexpr qint64 kWriteFailedCode = 4601;
constexpr qint64 kOutsideFolderCode = 4602;

// Drops separators and control characters and strips leading dots and
// spaces; may leave nothing.
QString strippedName(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control || c == QChar(0x7f))
            continue;
        out += c;
    }
    // Dots are stripped after the separators are gone, so "../a/b" first becomes "..ab" and then
    // "ab". In the other order a dot behind a dropped slash could end up in front.
    qsizetype start = 0;
    while (start < out.size() && (out.at(start) == u'.' || out.at(start).isSpace()))
        ++start;
    out = out.mid(start).trimmed();
    // Whole characters only: cut at a character boundary below the byte limit.
    while (out.toUtf8().size() > kMaxNameBytes) {
        // One UTF-16 unit goes at a time while the limit counts UTF-8 bytes: 70 characters of
        // three bytes are 210 bytes and are cut to 66, which is 198. If the cut leaves the first
        // half of a surrogate pair at the end, that half goes too.
        out.chop(1);
        if (!out.isEmpty() && out.back().isHighSurrogate())
            out.chop(1);
    }
    return out;
}

QString errorText(const std::exception_ptr& thrown) {
    // The exception is thrown again only to sort it by type. DomainError stands first so that its
    // localized text is taken before the plain what() of other exceptions.
    try {
        std::rethrow_exception(thrown);
    } catch (const DomainError& error) {
        return error.localizedDescription();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return MText::sysUnknownError();
    }
}

// The bytes of one project's file, as the editor's export of the same kind
// writes them: SRT in the form of the file the rows were read from, a
// template's text as the document its suffix names; or a thrown error.
QByteArray projectBytes(Operation operation, const ProjectRows& project, const std::optional<RTemplate>& tmpl,
                        bool showSpeaker, const CancelToken& cancel) {
    // The caller must have checked that the project has a task, and for a template operation that
    // tmpl holds a value; both are dereferenced here without a test.
    switch (operation) {
    case Operation::eachFileSegment:
        return segmentText(project.rows, *project.task).toUtf8();
    case Operation::eachFileSrt: {
        // A fresh counter for each call makes the numbering start over in every project's file,
        // unlike the combined SRT, where one counter runs through all projects.
        qint64 counter = 0;
        return ExportKit::savedSrtBytes(*project.task, srtText(project.rows, *project.task, showSpeaker, counter),
                                        false, nullptr);
    }
    default:
        return ExportDocument::documentBytes(
            TemplateKit::renderForBatchExport(*tmpl, project.project, project.rows, false, &cancel), tmpl->suffix);
    }
}

qint64 erasedCount(const QList<RSubtitle>& rows) {
    return std::count_if(rows.begin(), rows.end(), [](const RSubtitle& row) { return row.erased; });
}

// The default branch stands for the template operations. The callers reach this with a per-file
// operation only, so the two operations that write nothing don't come here.
BatchExportTo kindOf(Operation operation) {
    switch (operation) {
    case Operation::eachFileSegment:
    case Operation::combinedSegment:
        return BatchExportTo::segment;
    case Operation::eachFileSrt:
    case Operation::combinedSrt:
        return BatchExportTo::srt;
    default:
        return BatchExportTo::template_;
    }
}

// Reads the projects' rows in list order on a thread of its own (with its own
// connection to the store), a few projects ahead of the caller, so that one
// project's rows are read while the one before is written. A read that throws
// hands its exception to the caller in that project's turn. Rows the caller
// is done with come back through release() and are freed on the reading
// thread too, where they were allocated.
class ReadAhead {
public:
    // The lambda captures the project list and the token by copy, so the thread doesn't depend on
    // the caller's objects staying alive.
    ReadAhead(const QList<RProject>& projects, RowFields fields, const CancelToken& cancel)
        : m_thread([this, projects, fields, cancel] { work(projects, fields, cancel); }) {}
    ~ReadAhead() {
        {
            // The flag is set under the mutex so that the thread can't test its condition, miss
            // the change and then sleep through the notification. join() still waits for a read in
            // progress to end.
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next project's rows; rethrows what reading them threw.
    ProjectRows next() {
        // Call this at most once per project: the thread queues exactly one item for each, and a
        // further call would wait until the end of time. The same condition variable serves both
        // directions, so taking an item also wakes a reader that waits for room in the queue.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_ready.empty(); });
        Item item = std::move(m_ready.front());
        m_ready.pop_front();
        m_changed.notify_all();
        lock.unlock();
        if (item.error)
            std::rethrow_exception(item.error);
        // The explicit move is needed because a member of a local variable is not moved by a plain
        // return; without it all the rows would be copied.
        return std::move(item.rows);
    }
    void release(ProjectRows&& rows) {
        std::lock_guard lock(m_mutex);
        m_released.push_back(std::move(rows));
        m_changed.notify_all();
    }

private:
    struct Item {
        ProjectRows rows;
        std::exception_ptr error;
    };
    // Bounds the memory held: four finished projects may wait in the queue, and the reader may
    // hold a fifth that it has read but can't yet queue.
    static constexpr std::size_t kAhead = 4;

    void work(const QList<RProject>& projects, RowFields fields, const CancelToken& cancel) {
        std::deque<ProjectRows> freeing;
        for (const RProject& project : projects) {
            Item item;
            // After a cancel the remaining projects are not read, but each still gets an empty
            // item, so that a caller already waiting in next() is woken. The read itself runs
            // without the lock, which lets the caller take and release rows meanwhile.
            if (!cancel.isCancelled()) {
                try {
                    item.rows = readProject(project, fields);
                } catch (...) {
                    item.error = std::current_exception();
                }
            }
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stop || m_ready.size() < kAhead; });
                if (m_stop)
                    return;
                m_ready.push_back(std::move(item));
                m_changed.notify_all();
                // Released rows are only swapped out under the lock and destroyed after it, so
                // freeing a large project doesn't hold up the caller.
                freeing.swap(m_released);
            }
            freeing.clear();
        }
        // With every project read, the thread stays on just to free what the caller still
        // releases. It ends when the destructor has set the stop flag and a last swap finds
        // nothing left.
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stop || !m_released.empty(); });
                freeing.swap(m_released);
                if (m_stop && freeing.empty())
                    return;
            }
            freeing.clear();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_ready;
    std::deque<ProjectRows> m_released;
    bool m_stop = false;
    std::thread m_thread; // last: starts once the members above exist
};

Result runEachFile(const Job& job, const CancelToken& cancel, const Progress& progress) {
    Result result;
    result.target = job.target;
    const QString extension = extensionFor(kindOf(job.operation), job.tmpl);
    QSet<QString> taken;
    bool anyTask = false;
    // Each pass of the loop below makes one next() call and one release(), in list order, which
    // keeps the reader's items in step with the index. When the loop ends early, the reader's
    // destructor stops the thread.
    ReadAhead reader(job.projects, rowFieldsFor(job.operation), cancel);
    for (qsizetype i = 0; i < job.projects.size() && !cancel.isCancelled(); ++i) {
        const RProject& project = job.projects.at(i);
        ProjectRows rows;
        try {
            rows = reader.next();
            if (!rows.task)
                result.withoutTask << project.fileName;
            if (rows.task) {
                anyTask = true;
                if (job.operation == Operation::eachFileSrt)
                    result.erasedLeftOut += erasedCount(rows.rows);
                // The name comes from the project as given in the job, not from the stored copy in
                // rows.project; plannedFiles() does the same, so a rename in the store during the
                // run doesn't change the output name.
                const QString base = cleanFileNameComponent(String::deletingPathExtension(project.fileName));
                const QString path = outputPathInFolder(job.target, base, extension, taken);
                if (path.isEmpty())
                    throw DomainError(QStringLiteral("BatchExport"), kOutsideFolderCode,
                                      project.fileName + QStringLiteral(": not a name inside the chosen folder"));
                const QByteArray bytes = projectBytes(job.operation, rows, job.tmpl, job.showSpeaker, cancel);
                taken.insert(QFileInfo(path).fileName());
                writeWhole(path, bytes);
                result.written << path;
            }
        } catch (...) {
            // A render the cancel ended is no failure of the project's.
            if (!cancel.isCancelled())
                result.errors << project.fileName + QStringLiteral(": ") + errorText(std::current_exception());
        }
        // Stands after the catch so that the rows go back for a failed project too. If next()
        // threw, this returns an empty value, which does no harm.
        reader.release(std::move(rows));
        if (progress)
            progress(double(i + 1) / double(job.projects.size()));
    }
    // Errors alone also count as written, so that the caller gets to the error list; the other
    // outcome remains for a run that met neither a task nor an error.
    result.outcome =
        anyTask || !result.errors.isEmpty() ? Result::Outcome::written : Result::Outcome::noProjectWithTask;
    return result;
}

Result runCombined(const Job& job, const CancelToken& cancel, const Progress& progress) {
    Result result;
    result.target = job.target;
    // Keeps first() below from being called on an empty list; the outcome stays at its default,
    // nothing.
    if (job.projects.isEmpty())
        return result;
    result.firstProjectName = job.projects.first().fileName;
    QList<ProjectRows> all;
    for (qsizetype i = 0; i < job.projects.size(); ++i) {
        if (cancel.isCancelled())
            return result;
        all << readProject(job.projects.at(i), rowFieldsFor(job.operation));
        // Reading takes the first nine tenths of the bar and leaves the rest for rendering and
        // writing: after the second of three projects it stands at 0.6.
        if (progress)
            progress(0.9 * double(i + 1) / double(job.projects.size()));
    }
    for (const ProjectRows& project : all)
        if (!project.task)
            result.withoutTask << project.project.fileName;
    // A reference into the list, valid because nothing is added to it from here on.
    const std::optional<RTask>& firstTask = all.first().task;
    try {
        QString text;
        if (job.operation == Operation::projectsTemplate) {
            // The projects the summary names as skipped are not in the file.
            QList<RProject> withTask;
            for (const ProjectRows& project : all)
                if (project.task)
                    withTask << project.project;
            if (withTask.isEmpty()) {
                result.outcome = Result::Outcome::noProjectWithTask;
                return result;
            }
            text = TemplateKit::renderForProjects(*job.tmpl, withTask, &cancel);
        } else {
            const QList<RSubtitle> rows = collectCombinedRows(all);
            // Tested before the first task is, because a template can be rendered when the first
            // project has none, while the text and SRT writers below need that task for all rows.
            if (job.operation == Operation::combinedTemplate) {
                text = TemplateKit::renderForBatchExport(*job.tmpl, all.first().project, rows, true, &cancel);
            } else if (!firstTask) {
                result.outcome = Result::Outcome::firstProjectWithoutTask;
                return result;
            } else if (job.operation == Operation::combinedSegment) {
                text = segmentText(rows, *firstTask);
            } else {
                // The rows of all projects are one list by now, so the numbers run on across
                // project borders instead of starting over.
                qint64 counter = 0;
                text = srtText(rows, *firstTask, job.showSpeaker, counter);
                result.erasedLeftOut = erasedCount(rows);
            }
        }
        // A template's text becomes the document its suffix names.
        writeWhole(job.target, job.operation == Operation::combinedTemplate || job.operation == Operation::projectsTemplate
                                   ? ExportDocument::documentBytes(text, job.tmpl->suffix)
                                   : text.toUtf8());
        result.written << job.target;
        result.outcome = Result::Outcome::written;
    } catch (...) {
        // An exception that arrives after a cancel is taken as the cancel's own doing: no error is
        // listed and the outcome stays nothing.
        if (cancel.isCancelled())
            return result;
        result.errors << errorText(std::current_exception());
        result.outcome = Result::Outcome::failed;
    }
    if (progress)
        progress(1.0);
    return result;
}

} // namespace

namespace {
// Whether the project as stored now has its latest task.
bool hasTranscript(const RProject& project) {
    // The caller's copy may be older than the store, so the latest task is looked up on the stored
    // project, and on the given copy only when none is stored. A key alone is not enough: the task
    // it names must be stored too.
    const RProject stored = ObjectStore::object<RProject>(project.projectId).value_or(project);
    const auto taskId = stored.latestTask.key();
    return taskId && ObjectStore::object<RTask>(*taskId);
}

// The projects as stored now, in their order; one no longer stored stays as
// given. Read some hundred to a query, not one each: a batch holds thousands.
QList<RProject> storedNow(const QList<RProject>& projects) {
    QStringList ids;
    ids.reserve(projects.size());
    for (const RProject& p : projects)
        ids.append(p.projectId);
    // The hash frees the result from the order in which the store answers. Going through the given
    // list again below restores its order and keeps repeated projects: A, B, A gives three
    // entries.
    QHash<QString, RProject> stored;
    for (RProject& p : ObjectStore::objectsWithKeys<RProject>(ids)) {
        const QString id = p.projectId;
        stored.insert(id, std::move(p));
    }
    QList<RProject> now;
    now.reserve(projects.size());
    for (const RProject& p : projects)
        now.append(stored.value(p.projectId, p));
    return now;
}

// Of the projects as stored now, those whose latest task is stored (as
// hasTranscript() tells of each), by their ids; the tasks are read by their
// keys only, some hundred to a query.
QSet<QString> withTranscript(const QList<RProject>& stored) {
    // Limits the keys bound in one query: 1200 task ids are asked for in slices starting at 0, 500
    // and 1000, the last holding 200.
    constexpr qsizetype kKeysAtOnce = 500;
    QStringList taskIds;
    for (const RProject& p : stored)
        if (const auto taskId = p.latestTask.key<RTask>())
            taskIds.append(*taskId);
    QSet<QString> tasks;
    const QString key = QString::fromLatin1(RTask::primaryKeyName);
    for (qsizetype at = 0; at < taskIds.size(); at += kKeysAtOnce)
        for (const RTask& t : ObjectStore::objectsWithFields<RTask>(
                 {key}, Query().where(key, Query::Op::in, taskIds.mid(at, kKeysAtOnce))))
            tasks.insert(t.taskId);
    QSet<QString> ids;
    for (const RProject& p : stored)
        if (const auto taskId = p.latestTask.key<RTask>(); taskId && tasks.contains(*taskId))
            ids.insert(p.projectId);
    return ids;
}
} // namespace

Operation dispatch(BatchExportStrategy strategy, BatchExportTo kind, bool hasTemplate) {
    if (strategy == BatchExportStrategy::projects) {
        if (kind != BatchExportTo::template_)
            return Operation::strategyNeedsTemplate;
        return hasTemplate ? Operation::projectsTemplate : Operation::nothing;
    }
    // The list-of-projects strategy has returned above, so every strategy left except the
    // combining one means a file per project. writesIntoFolder() draws the same line and must
    // agree with this.
    const bool each = strategy != BatchExportStrategy::combineSubtitle;
    switch (kind) {
    case BatchExportTo::segment:
        return each ? Operation::eachFileSegment : Operation::combinedSegment;
    case BatchExportTo::srt:
        return each ? Operation::eachFileSrt : Operation::combinedSrt;
    case BatchExportTo::template_:
        if (!hasTemplate)
            return Operation::nothing;
        return each ? Operation::eachFileTemplate : Operation::combinedTemplate;
    }
    return Operation::nothing;
}

bool templateReadsProjects(const RTemplate& tmpl) {
    // The template is rendered once with a list of one made-up project and once with an empty
    // list, and the texts are compared. A template that writes how many projects there are gives 1
    // and 0, so it counts as reading the list; one that gives the same text twice doesn't.
    RProject probe;
    probe.fileName = QStringLiteral("probe.mp4");
    try {
        auto environment = TemplateKit::makeEnvironment();
        return environment->render(tmpl.content, TemplateKit::makeProjectsContext({probe})) !=
               environment->render(tmpl.content, TemplateKit::makeProjectsContext({}));
    } catch (...) {
        return true;
    }
}

std::optional<QString> refusal(BatchExportStrategy strategy, BatchExportTo kind, const std::optional<RTemplate>& tmpl) {
    // The order of the tests matters: once this one and the next have passed, a list-of-projects
    // strategy is sure to have a template, which the third test dereferences.
    if (strategy == BatchExportStrategy::projects && kind != BatchExportTo::template_)
        return Texts::textProjectsArraysStrategyIsUse();
    if (kind == BatchExportTo::template_ && !tmpl)
        return Texts::textChooseATemplateFirstTheExportFormatIsTemplat();
    if (strategy == BatchExportStrategy::projects && !templateReadsProjects(*tmpl))
        return Texts::textTheTemplate1WritesTheRowsOfOneProjectAndDoes().arg(
            tmpl->menuName.isEmpty() ? tmpl->id : tmpl->menuName, Texts::textTemplateUseProjectsArrays());
    return std::nullopt;
}

QString someNames(const QStringList& names) {
    constexpr qsizetype kShown = 10;
    // mid() takes what there is when the list is shorter than ten. Twelve names give the first ten
    // and the ellipsis, exactly ten give no ellipsis.
    QString out = names.mid(0, kShown).join(QStringLiteral(", "));
    if (names.size() > kShown)
        out += QStringLiteral(", …");
    return out;
}

QString summary(const Result& result) {
    QStringList parts;
    // The number of files is stated even when it is zero; the other sentences appear only when
    // there is something to tell.
    parts << Texts::counted("textNFilesWritten", result.written.size());
    if (!result.withoutTask.isEmpty())
        parts << Texts::counted("textNProjectsWithoutATranscriptSkipped1", result.withoutTask.size())
                     .arg(someNames(result.withoutTask));
    if (result.erasedLeftOut > 0)
        parts << Texts::counted("textNErasedRowsLeftOutOfTheSrt", result.erasedLeftOut);
    return parts.join(u' ');
}

bool writesIntoFolder(BatchExportStrategy strategy) {
    return strategy != BatchExportStrategy::combineSubtitle && strategy != BatchExportStrategy::projects;
}

QString defaultName(const QList<RProject>& projects) {
    return projects.isEmpty() ? QString() : String::deletingPathExtension(projects.first().fileName);
}

QString extensionFor(BatchExportTo kind, const std::optional<RTemplate>& tmpl) {
    switch (kind) {
    case BatchExportTo::segment:
        return QStringLiteral("txt");
    case BatchExportTo::srt:
        return QStringLiteral("srt");
    case BatchExportTo::template_:
        break;
    }
    return tmpl ? tmpl->suffix : QString();
}

QString proposedFileName(const QString& defaultName, BatchExportTo kind, const std::optional<RTemplate>& tmpl) {
    if (kind == BatchExportTo::template_ && !tmpl)
        return QString();
    // With no projects the default name is empty and the cleaning turns it into "Untitled", so an
    // SRT export then proposes "Untitled.srt".
    return cleanFileNameComponent(defaultName) + u'.' + extensionFor(kind, tmpl);
}

QString cleanFileNameComponent(const QString& text) {
    const QString out = strippedName(text);
    return out.isEmpty() ? QStringLiteral("Untitled") : out;
}

QString outputPathInFolder(const QString& folder, const QString& base, const QString& extension,
                           const QSet<QString>& taken) {
    // An empty suffix still ends the name in ".", like every other output name.
    const QString dotted = u'.' + strippedName(extension);
    QString name = base + dotted;
    // Only names from this run are avoided; a file already on disk doesn't change the name, as
    // writeWhole() replaces it. With "talk.srt" taken the next is "talk (2).srt". The number is
    // filled into its own small string, so a "%1" inside a file name stays as it is.
    for (int n = 2; taken.contains(name); ++n)
        name = base + QStringLiteral(" (%1)").arg(n) + dotted;
    const QDir dir(folder);
    const QString path = dir.absoluteFilePath(name);
    // The base is used as given, so the finished path is checked: a base "a/b" would put the file
    // in a subfolder, its parent would differ from the folder and the result is empty. The caller
    // must treat empty as no path.
    if (QFileInfo(path).absolutePath() != QFileInfo(dir.absolutePath()).absoluteFilePath() ||
        QFileInfo(path).fileName() != name)
        return QString();
    return path;
}

QList<RSubtitle> taskRows(const QString& taskId) {
    if (taskId.isEmpty())
        return {};
    EditorRows::RowQuery query;
    query.taskId = taskId;
    return ObjectStore::objects<RSubtitle>(query.query());
}

QList<RSubtitle> taskTextRows(const QString& taskId) {
    if (taskId.isEmpty())
        return {};
    EditorRows::RowQuery query;
    query.taskId = taskId;
    return ObjectStore::objectsWithFields<RSubtitle>(ExportKit::textExportRowFields(), query.query());
}

RowFields rowFieldsFor(Operation operation) {
    // A template operation needs full rows because fields left unread keep their defaults and
    // would be rendered as if they were real values.
    switch (operation) {
    case Operation::eachFileSegment:
    case Operation::eachFileSrt:
    case Operation::combinedSegment:
    case Operation::combinedSrt:
        return RowFields::text;
    default:
        return RowFields::all;
    }
}

ProjectRows readProject(const RProject& project, RowFields fields) {
    ProjectRows out;
    // The stored project replaces the given one, so the latest task is the one set now. If that
    // task is not stored, task stays empty and so do the rows; callers test task, since a task
    // without rows also gives an empty list.
    out.project = ObjectStore::object<RProject>(project.projectId).value_or(project);
    if (const auto taskId = out.project.latestTask.key())
        out.task = ObjectStore::object<RTask>(*taskId);
    if (out.task)
        out.rows = fields == RowFields::text ? taskTextRows(out.task->taskId) : taskRows(out.task->taskId);
    return out;
}

QString segmentText(const QList<RSubtitle>& rows, const RTask& task) {
    QStringList lines;
    for (const RSubtitle& row : rows)
        ExportKit::appendTextLine(row, lines, task);
    return lines.join(kGap);
}

QString srtText(const QList<RSubtitle>& rows, const RTask& task, bool showSpeaker, qint64& counter) {
    // Erased rows are taken out before the blocks are built, so they use up no number.
    QList<RSubtitle> kept;
    for (const RSubtitle& row : rows)
        if (!row.erased)
            kept << row;
    QStringList blocks;
    ExportKit::appendSrtBlocks(kept, counter, showSpeaker, task, false, SubtitleExportTarget::file, 0, blocks);
    return ExportKit::srtFileText(blocks);
}

QList<RSubtitle> collectCombinedRows(const QList<ProjectRows>& projects) {
    QList<RSubtitle> out;
    qint64 offset = 0;
    for (const ProjectRows& project : projects) {
        if (!project.task)
            continue;
        // The loop variable is a copy on purpose, as the caller's rows must keep their own times.
        // If the first project's last row ends at 60, a row at 5 in the second moves to 65.
        for (RSubtitle copy : project.rows) {
            copy.t0 += offset;
            copy.t1 += offset;
            // The time text is made again from the moved times; otherwise templates that print it
            // would show the time within the single project.
            copy.tft = copy.timeRangeText();
            out << copy;
        }
        if (!project.rows.isEmpty())
            offset += project.rows.last().t1;
    }
    return out;
}

void writeWhole(const QString& path, const QByteArray& bytes) {
    // A returned failure becomes an exception so that the catch blocks of both runs handle it like
    // a failed render.
    if (const auto failure = FileWrite::write(path, bytes))
        throw DomainError(QStringLiteral("BatchExport"), kWriteFailedCode, failure->text());
}

QList<PlannedFile> plannedFiles(const Job& job) {
    switch (job.operation) {
    case Operation::eachFileSegment:
    case Operation::eachFileSrt:
    case Operation::eachFileTemplate:
        break;
    case Operation::nothing:
    case Operation::strategyNeedsTemplate:
        return {};
    default: {
        QList<PlannedFile> all;
        // Every project is paired with the one target, so writtenByRun() can report each of them
        // when the combined file was written.
        for (const RProject& project : job.projects)
            all.append({project.projectId, job.target});
        return all;
    }
    }
    // Named as runEachFile names them: a project without a task takes no name.
    const QString extension = extensionFor(kindOf(job.operation), job.tmpl);
    QSet<QString> taken;
    QList<PlannedFile> files;
    // Tasks are looked up in bulk for the whole list, because asking for each project in turn
    // would be slow for a large batch.
    const QSet<QString> transcribed = withTranscript(storedNow(job.projects));
    for (const RProject& project : job.projects) {
        if (!transcribed.contains(project.projectId))
            continue;
        const QString base = cleanFileNameComponent(String::deletingPathExtension(project.fileName));
        const QString path = outputPathInFolder(job.target, base, extension, taken);
        if (path.isEmpty())
            continue;
        taken.insert(QFileInfo(path).fileName());
        files.append({project.projectId, path});
    }
    return files;
}

QStringList plannedTargets(const Job& job) {
    QStringList paths;
    // A combined job of three projects plans the same path three times, which is one file to ask
    // about.
    for (const PlannedFile& file : plannedFiles(job))
        if (!paths.contains(file.path))
            paths << file.path;
    return paths;
}

namespace {

// The file under the name (device and inode, as "dev:ino"); empty when none.
QString identityAt(const QString& path) {
    struct stat info {};
    // Anything that is not a regular file, such as a folder, counts as no file, and so does a path
    // that can't be examined.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

} // namespace

QString runRecord(const QList<PlannedFile>& files) {
    // The identities are read at the moment of this call; taken after a file is written, the
    // record would show the new file as the old one.
    QJsonArray list;
    for (const PlannedFile& file : files)
        list.append(QJsonObject{{QStringLiteral("project"), file.projectId},
                                {QStringLiteral("path"), file.path},
                                {QStringLiteral("before"), identityAt(file.path)}});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("files"), list}}).toJson(QJsonDocument::Compact));
}

QStringList writtenByRun(const QString& record) {
    QStringList written;
    // A record that can't be parsed gives an empty array here and so no written projects, not an
    // error.
    const QJsonArray files =
        QJsonDocument::fromJson(record.toUtf8()).object().value(QStringLiteral("files")).toArray();
    for (const QJsonValue& value : files) {
        const QJsonObject file = value.toObject();
        const QString now = identityAt(file.value(QStringLiteral("path")).toString());
        const QString project = file.value(QStringLiteral("project")).toString();
        // With "16:900" recorded, finding "16:901" means the run replaced the file, and finding
        // "16:900" means it didn't get that far. An empty record entry means there was no file, so
        // whatever is there now counts as the run's.
        if (!now.isEmpty() && now != file.value(QStringLiteral("before")).toString() && !written.contains(project))
            written << project;
    }
    return written;
}

bool anyTranscript(const QList<RProject>& projects) {
    // Stops at the first project with a transcript, so the single lookups of hasTranscript() go
    // through the whole list only when none has one.
    return std::any_of(projects.cbegin(), projects.cend(), hasTranscript);
}

QStringList mediaOf(const QList<RProject>& projects) {
    QStringList media;
    for (const RProject& project : storedNow(projects))
        media << project.mediaFiles();
    return media;
}

Result run(const Job& job, const CancelToken& cancel, const Progress& progress) {
    switch (job.operation) {
    case Operation::eachFileSegment:
    case Operation::eachFileSrt:
    case Operation::eachFileTemplate:
        // The template is checked here and for the combined operations below because neither
        // runner tests it before dereferencing it. The empty result has the outcome nothing and no
        // target.
        if (job.operation == Operation::eachFileTemplate && !job.tmpl)
            return {};
        return runEachFile(job, cancel, progress);
    case Operation::combinedSegment:
    case Operation::combinedSrt:
        return runCombined(job, cancel, progress);
    case Operation::combinedTemplate:
    case Operation::projectsTemplate:
        if (!job.tmpl)
            return {};
        return runCombined(job, cancel, progress);
    case Operation::strategyNeedsTemplate:
    case Operation::nothing:
        break;
    }
    return {};
}

} // namespace BatchExport
