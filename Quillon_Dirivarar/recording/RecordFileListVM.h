// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RFile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class RecordFilePort;
class RecordViewModel;
class SpeechRecordReplayHandler;
class TaskEditorViewModel;
class WriteTxn;

// One column of the recording file table's sort, in the order applied.
struct RecordFileSort {
    enum class Key { createTime, audioLen, fileSize };
    Key key = Key::createTime;
    bool reverse = false; // descending: newest, longest or largest first
    bool operator==(const RecordFileSort&) const = default;
};

// The operations on a live project's recording files (the files of its
// `streams` list, plus those a merge makes): the table's selection and the
// enabled states of its buttons, play, save a copy, reveal, view as text,
// show a file's rows, convert into a file project, merge, delete, mark, and
// the remembered sort. One per session, made on first use and living as long
// as the session model. What it shows goes through the session's RecordPort
// and the RecordFilePort of its services. Main thread.
class RecordFileListVM : public QObject {
    Q_OBJECT
public:
    // The session's list; none when the session has no file port to work with.
    static RecordFileListVM* of(RecordViewModel& session);
    RecordFileListVM(RecordViewModel& session, RecordFilePort& port);
    ~RecordFileListVM() override;

    RecordViewModel& session() { return m_session; }
    SpeechRecordReplayHandler& replayHandler() { return *m_replay; }

    // --- What the views show -------------------------------------------------------
    // The file being replayed.
    std::optional<RFile> currentSelectSingleFile;
    bool isEnableMergeButton = false;
    bool isEnableTrashButton = false;
    bool isEnableDownloadButton = false;
    bool isEnableTurnButton = false;
    bool isEnablePlayButton = false;
    bool isMergingAudioFiles() const { return m_merging; }
    QList<RecordFileSort> stSortOrder;
    // The project's files, sorted by `stSortOrder`.
    QList<RFile> sortedStreams() const;

    // --- Selection -------------------------------------------------------------------
    // The selected files, in the order of the project's list.
    QList<RFile> selectedFiles() const;
    // The table's selection: stored in the session and the button states published.
    void setSelection(const QSet<qint64>& ids);
    void updateSelection(const QSet<qint64>& ids);

    // The file is still being recorded or merged into: it is not played,
    // saved, converted, merged or deleted until its writer is done.
    static bool isBeingWritten(const RFile& file);

    // The path of a file's address (an absolute path, or a file: address);
    // none when the text is neither.
    static std::optional<QString> filePath(const RFile& file);
    // The paths of the files whose address is valid, in order.
    static QStringList fileURLs(const QList<RFile>& files);

    // --- Operations on the selection ----------------------------------------------------
    void playSelectedFiles();
    void saveSelectedFiles();
    void revealSelectedFiles();
    void convertSelectedFilesToProjects();
    // Asks first; the ids in the question are those of the selection.
    void deleteSelectedFiles();
    // True when a merge started (it goes on in the background); false when it
    // was refused (fewer than two files, audio and video mixed, addresses
    // that do not lead to files), the reason shown.
    bool mergeSelectedFiles();

    // --- Operations on one file -----------------------------------------------------------
    void viewFileText(const RFile& file);
    void showFileRows(const RFile& file);
    void showFileRows(const RFile& file, TaskEditorViewModel& editor);
    void selectFirstRow(const RFile& file);
    void confirmDeleteFile(const RFile& file);
    void saveFile(const RFile& file);
    void revealFile(const RFile& file);
    // Deletes without asking: the row stays (deleted), its media goes when it
    // lies in the project's folder, its transcript rows stay without `sid`.
    void deleteFile(const RFile& file);
    void convertFileToProject(const RFile& file);
    // Inside the caller's write.
    static void toggleMarked(WriteTxn& t, const RFile& file);
    // The session's project: keep the newest row in sight or not; inside the caller's write.
    void toggleAutoScroll(WriteTxn& t);

    // The table's sort changed: the creation-time direction is remembered.
    void saveSortOrder(const QList<RecordFileSort>& order);
    // The text of the bundled "<name>.txt"; none when missing.
    static std::optional<QString> templateTextFromBundle(const QString& name);

    // "<snapshot name or Stream-<id>>-<date-time id>.txt" as one path component.
    static QString textFileName(const RFile& file, const QString& dateTimeId);
    // The name of a project made from the file: its snapshot name (else
    // "Stream2P-<id>"), with " (2)", " (3)"... when a project of the list
    // (the live project itself among them) has that name already.
    static QString projectName(const RFile& file, const QStringList& takenNames = {});
    // The private folder (mode 0700) the text files are written into.
    static QString textFolder();
    // The path of the last text file written (tests).
    const QString& lastTextFile() const { return m_lastTextFile; }

signals:
    void changed();

private:
    // The file's path when it names a readable file; else the user is told
    // and none comes back.
    std::optional<QString> usableFile(const RFile& file);
    // True, the user told, when the file at `path` is smaller than the
    // program wrote it: emptied or cut outside the program, it would play,
    // convert or merge in part or not at all.
    bool refuseWhenCut(const RFile& file, const QString& path);
    // A file that holds no media that can be read (damaged at its full
    // size), said with its path; Play and Convert refuse it.
    bool refuseWhenUnreadable(const QString& path);
    // True, the user told, when one of the files is still being written.
    bool refuseWhileWritten(const QList<RFile>& files);
    void setMerging(bool on);
    qint64 createMergeRow(bool video, const QString& extension, QString& path);
    void mergeFailed(qint64 rowId, const QString& message);
    void mergeWritten(qint64 rowId, const QString& path);

    RecordViewModel& m_session;
    RecordFilePort& m_port;
    std::unique_ptr<SpeechRecordReplayHandler> m_replay;
    QSet<qint64> m_lastSelection;
    bool m_merging = false;
    QString m_lastTextFile;
};
