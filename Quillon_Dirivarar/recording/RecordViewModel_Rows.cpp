// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordViewModel.h"

#include "dict/DictManager.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/LiveRowWriter.h"
#include "recording/RecordPort.h"
#include "recording/RecordRowHost.h"
#include "recording/WhisperLiveChunker.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cmath>
#include <exception>

// ---- The row events' view of the session -----------------------------------------------------------

RProject RecordViewModel::RowHost::recordProject() const {
    // Read from the store on each call, so row events see settings changed during the session; the
    // session's copy serves when the store has no such project.
    return ObjectStore::object<RProject>(m_vm.project.projectId).value_or(m_vm.project);
}

std::optional<qint64> RecordViewModel::RowHost::currentStreamFileId() const {
    return m_vm.currentRStream ? std::optional<qint64>(m_vm.currentRStream->id) : std::nullopt;
}

void RecordViewModel::RowHost::appendTinyViewSessionRow(const RSubtitle& row) {
    m_vm.tinyViewSessionRows.append(row);
    emit m_vm.changed();
}

void RecordViewModel::RowHost::addMiniModeUnread() {
    ++m_vm.miniModeUnreads;
    emit m_vm.changed();
}

// The flip itself is the signal: two calls bring back the old value, so a view has to react to the
// change and not to true or false.
void RecordViewModel::RowHost::toggleTinyViewScrollMark() {
    m_vm.tinyViewScrollMark = !m_vm.tinyViewScrollMark;
    emit m_vm.changed();
}

bool RecordViewModel::RowHost::hasEditor() const {
    return !m_vm.taskEditorViewModel.isNull();
}

void RecordViewModel::RowHost::selectAndScrollTo(const RSubtitle& row) {
    if (TaskEditorViewModel* editor = m_vm.taskEditorViewModel) {
        editor->selectOnlyRow(row);
        editor->scrollTo(row);
    }
}

// Tests the same two conditions that translateRowsSilently needs; without them that method returns
// and done is never called.
bool RecordViewModel::RowHost::canTranslateSilently() const {
    return !m_vm.taskEditorViewModel.isNull() && bool(m_vm.m_services.translateRows);
}

void RecordViewModel::RowHost::translateRowsSilently(const QList<RSubtitle>& rows,
                                                     std::function<void(const RSubtitle&)> done) {
    TaskEditorViewModel* editor = m_vm.taskEditorViewModel;
    if (!editor || !m_vm.m_services.translateRows)
        return;
    // Only the ids are kept for the callback, because the rows passed in are copies from before
    // the translation and would be out of date by then.
    QList<qint64> ids;
    for (const RSubtitle& row : rows)
        ids.append(row.id);
    // When the translation ends, each row is read from the store again and passed to done; a row
    // deleted meanwhile is skipped. Nothing is reported once the session is gone or released.
    m_vm.m_services.translateRows(*editor, rows, recordProject(),
                                  [session = QPointer<RecordViewModel>(&m_vm), ids, done = std::move(done)] {
                                      if (!session || session->isResReleased() || !done)
                                          return;
                                      for (const qint64 id : ids)
                                          if (const auto stored = ObjectStore::object<RSubtitle>(id))
                                              done(*stored);
                                  });
}

// Always deferred to the event loop of the view model's thread, even when called from that thread,
// and dropped if the view model is destroyed first.
void RecordViewModel::RowHost::onMain(std::function<void()> work) {
    QTimer::singleShot(0, &m_vm, std::move(work));
}

// ---- Live rows -------------------------------------------------------------------------------------

std::optional<RSubtitle> RecordViewModel::saveStreamSubtitle(qint64 index, const QString& text,
                                                             std::optional<double> start, std::optional<double> end,
                                                             bool isFinal, bool isMic,
                                                             const std::optional<QString>& detectedLang, bool silent) {
    // The target says where the line belongs, the line below what was heard. Without an open
    // recording file, fileId keeps its default.
    LiveRows::Target target;
    target.project = project;
    target.taskId = task.taskId;
    target.startOid = startOid;
    target.startTime = startTime;
    if (currentRStream)
        target.fileId = currentRStream->id;
    LiveRows::Line line;
    line.index = index;
    line.text = text;
    line.start = start;
    line.end = end;
    line.isFinal = isFinal;
    line.isMic = isMic;
    line.detectedLang = detectedLang;
    line.silent = silent;
    // A line's place in the task is the session's first order plus its index: with startOid 40,
    // index 3 gives 43. Later results for the same index meet the same key, which is how an
    // unfinished line is found again in m_liveLeft.
    const qint64 order = startOid + index;
    // Hands the save the text that this session last left in the row, so the save has something to
    // compare the stored text with.
    if (const auto left = m_liveLeft.constFind(order); left != m_liveLeft.cend())
        line.left = *left;
    const LiveRows::Saved saved = LiveRows::save(target, line);
    switch (saved.outcome) {
    case LiveRows::Outcome::written:
        break;
    case LiveRows::Outcome::refused:
        // Only the first reason is kept while the count goes on: refusals for A, B and B are told
        // as three, with reason A.
        if (m_liveRefused++ == 0)
            m_liveRefusedReason = saved.reason;
        [[fallthrough]];
    case LiveRows::Outcome::nothing:
    case LiveRows::Outcome::keptEdit:
        // After a final result no more follow for this line, so its remembered text goes. For an
        // unfinished line it stays, ready for the next result.
        if (isFinal)
            m_liveLeft.remove(order);
        return std::nullopt;
    }
    // A closed line takes no more results.
    if (isFinal)
        m_liveLeft.remove(order);
    else
        m_liveLeft.insert(order, saved.row.text);
    // A line is saved many times but inserted once, so the handling of a new row runs only on the
    // save that created it.
    if (saved.inserted)
        handleAddedRow(saved.row);
    // Keywords are checked on the finished text alone, so a line still being revised raises no
    // alerts; until then each saved result is followed and translated.
    if (isFinal)
        processRowMonitor(saved.row);
    else
        followAndTranslateRow(saved.row);
    return saved.row;
}

// Adds refusals counted elsewhere to the same tally, under the same rule that the first reason
// stays. A count of zero or less is ignored, so no reason is stored without a refusal.
void RecordViewModel::noteRefusedLiveResults(qint64 count, const QString& reason) {
    if (count <= 0)
        return;
    if (m_liveRefused == 0)
        m_liveRefusedReason = reason;
    m_liveRefused += count;
}

// Tells the whole tally in one message, then starts it afresh, so a second call stays silent. The
// message is built first because the reset clears both values it uses.
void RecordViewModel::tellRefusedLiveResults() {
    if (m_liveRefused == 0)
        return;
    const QString message = Texts::counted("textNLiveResultsWereNotWritten1", m_liveRefused).arg(m_liveRefusedReason);
    m_liveRefused = 0;
    m_liveRefusedReason.clear();
    m_liveLeft.clear();
    m_services.port.showError(message);
}

void RecordViewModel::handleAddedRow(const RSubtitle& row) {
    m_rowEvents->handleAddedRow(row);
}

void RecordViewModel::followAndTranslateRow(const RSubtitle& row) {
    m_rowEvents->followAndTranslateRow(row);
}

void RecordViewModel::processRowMonitor(const RSubtitle& row) {
    m_rowEvents->processRowMonitor(row);
}

// Besides returning the highest order it sets startOid, on which saveStreamSubtitle builds each
// line's order. It reads the current task, so it has to run after the task is settled and before
// the first line is saved.
double RecordViewModel::maxStreamSubtitleOid() {
    const LiveRows::Order order = LiveRows::nextOrder(task.taskId);
    startOid = order.startOid;
    return order.highest;
}

qint64 RecordViewModel::latestTaskRowCount() const {
    const auto latest = ObjectStore::resolve(project.latestTask);
    return latest ? LiveRows::rowCount(latest->taskId) : 0;
}

void RecordViewModel::autoCreateSnapshot(qint64 fileId) {
    // A snapshot is made only when the latest task has rows; an empty one is simply used again.
    if (SettingsStore::read(SettingsKey::recordAutoNewSnapshot) && latestTaskRowCount() > 0) {
        LogMan::app().info(QStringLiteral("auto create new snapshot when recording"));
        const QString name = LiveRows::snapshotName(recordWinName, DateKit::minuteStamp(), fileId);
        // Only the editor can create a snapshot. Without one the result is empty and the code
        // falls through to the latest task below.
        const std::optional<RTask> created =
            taskEditorViewModel ? taskEditorViewModel->createSnapshot(name, winMode != RecordWinMode::tiny)
                                : std::nullopt;
        if (created) {
            task = *created;
            // The captions begin again with the new snapshot's rows; the
            // previous snapshot's stay in it.
            tinyViewSessionRows.clear();
            // A file already open still points to the previous task. The stored file and the copy
            // in memory are both moved, otherwise the recording and its rows would belong to
            // different tasks.
            if (currentRStream) {
                const qint64 id = currentRStream->id;
                ObjectStore::write(
                    [&](WriteTxn& t) { t.modify<RFile>(id, [&](RFile& stored) { stored.taskId = created->taskId; }); });
                currentRStream->taskId = created->taskId;
            }
            reloadProject();
            if (winMode == RecordWinMode::tiny) {
                showToastStringTiny = QStringLiteral(u"📥 ") + Texts::textSaveTo() + QLatin1Char(' ') + name;
                showToastTiny = true;
            }
            emit changed();
            return;
        }
    }
    // Reached when the setting is off, the latest task is empty or no snapshot came about.
    // Recording goes on in the latest task, or in the present one if the latest cannot be
    // resolved.
    reloadProject();
    if (const auto latest = ObjectStore::resolve(project.latestTask))
        task = *latest;
}

// Registers a new recording in the store, makes it the current one and returns the path to write
// to. The record takes the task current at this moment; autoCreateSnapshot moves it if the task
// changes afterwards.
QString RecordViewModel::createRecordFile(qint64 fileId, StreamSource source, bool video, const QString& extension) {
    const QString uid = UIDKit::dateTimeId();
    // The extension is appended as it is, so it must bring its own dot.
    const QString path = QDir(project.makeProjectFolder()).filePath(QStringLiteral("stream_") + uid + extension);
    RFile file;
    file.id = fileId;
    file.fileId = uid;
    file.projectId = project.projectId;
    file.taskId = task.taskId;
    file.fileSize = 0;
    file.url = path;
    file.source = source;
    file.video = video;
    if (source == StreamSource::app && selectedApp)
        file.appId = selectedApp->bundleIdentifier;
    file.state = source == StreamSource::merge ? RFileState::merging : RFileState::recording;
    // The editor's snapshot name comes first; without it the project's file name serves, less its
    // extension, so "talk.mp4" gives "talk".
    const QString editorName = taskEditorViewModel ? taskEditorViewModel->task().snapshotName : QString();
    file.taskSnapShotName = !editorName.isEmpty() ? editorName : String::deletingPathExtension(project.fileName);
    // File and project change in one transaction, so the file is never stored without its entry in
    // the project's streams.
    ObjectStore::write([&](WriteTxn& t) {
        t.add(file);
        t.modify<RProject>(project.projectId, [&](RProject& stored) {
            stored.streams.append(file);
            stored.activeTime = QDateTime::currentDateTime();
        });
    });
    // The transaction changed the stored project only; the session's copy must be read again to
    // know the new stream.
    reloadProject();
    currentRStream = file;
    // The current file may be gone when the second is over, which is why selectCurrentRecordFile
    // checks for it again.
    QTimer::singleShot(1000, this, [this] { selectCurrentRecordFile(); });
    return path;
}

// Works inside the caller's transaction. The size is read from disk at this moment, so the file
// must be fully written by then; a missing file counts as 0 bytes.
void RecordViewModel::updateRecordFile(WriteTxn& t, qint64 fileId, const QString& path, double duration) {
    t.modify<RFile>(fileId, [&](RFile& stored) {
        stored.url = path;
        stored.state = RFileState::inited;
        stored.fileSize = QFileInfo(path).size();
        // Seconds become whole milliseconds, cut and not rounded: 12.3456 gives 12345.
        stored.audioLen = qint64(std::trunc(duration * 1000));
    });
}

void RecordViewModel::selectCurrentRecordFile() {
    if (!currentRStream)
        return;
    stSelectionScrollTo = currentRStream->id;
    stSelectionStream = {currentRStream->id};
    emit changed();
}

// ---- The whisper.cpp engine's lines ------------------------------------------------------------------

void RecordViewModel::storeLiveLine(qint64 generation, const LiveLineReport& report) {
    // A late result from an earlier recording, or one that arrives during release, must not be
    // saved: its index would be added to the present startOid and land among the wrong rows.
    if (generation != m_recordingGeneration || m_isResReleased || isReleasing) {
        LogMan::app().warning(QStringLiteral("transcript array was cleared during transcription, discarding result"));
        return;
    }
    // One line that cannot be stored is logged and goes no further, so the exception does not
    // reach the engine's caller.
    try {
        const std::optional<RSubtitle> row =
            saveStreamSubtitle(report.index, report.text, report.start, report.end, report.isFinal, false,
                               report.detectedLang, report.silent);
        // An unfinished line from 4.0 to 6.5 leaves t0Time at 4.0, as its text may still change;
        // once final, both times stand at 6.5. This happens even when no row was written.
        t0Time = report.isFinal ? report.end : report.start;
        t1Time = report.end;
        if (row && report.isFinal && project.autoDict && !dicts.isEmpty())
            DictManager::shared().applyDictItems(*row, dicts);
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("Failed to store a live line: ") + QString::fromUtf8(e.what()));
    }
}
