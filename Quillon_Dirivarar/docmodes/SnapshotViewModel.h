// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>


// The saved versions of the project an editor works on. A version is an
// ordinary task of the project that is not deleted; the project's latest task
// is the current one, and switching versions is the editor's switchTask.
// Makes full copies (only the normal rows, new ids, finished), empty versions
// (the editor switches to them), versions from SRT text or files, deletes
// softly (never the current version) and renames. Main thread; shows what
// it has to say through the editor's port.
class SnapshotViewModel : public QObject {
    Q_OBJECT
public:
    explicit SnapshotViewModel(TaskEditorViewModel& editor, QObject* parent = nullptr);
    ~SnapshotViewModel() override;

    // The name given to the next version made here; set once, at creation.
    QString snapshotName;
    // The version list shows name fields instead of names.
    bool isEditMode = false;
    // The project's versions, oldest first; none until the first load.
    std::optional<QList<RTask>> snapshots;
    // Where importSnapshotFile asks for its file; none when the person cancels.
    std::function<std::optional<QString>()> chooseSrtFile;

    TaskEditorViewModel* editor() const { return m_editor; }
    bool isCurrent(const RTask& task) const;

    void loadSnapshots();
    // A full copy of the edited task under snapshotName; the editor stays.
    // None (after an alert) when the name is empty.
    std::optional<RTask> createSnapshot();
    // A version without rows under snapshotName; the editor switches to it.
    std::optional<RTask> createEmptySnapshot();
    // Only other versions than the current one can go.
    bool canDelete(const RTask& task) const;
    // Soft delete after the person confirms; false when refused or cancelled.
    bool deleteSnapshot(const RTask& task);
    // The editor shows the version, and the project keeps it as its latest task.
    void switchTo(const RTask& task);
    // Writes the version's name at once.
    void rename(const RTask& task, const QString& name);
    void setEditMode(bool on);
    // Asks for a file through chooseSrtFile, then importSnapshot.
    std::optional<RTask> importSnapshotFile();
    // A version from the SRT file, named after the file; none after an alert
    // when the file cannot be read or is no (complete) SRT. Stores nothing then.
    std::optional<RTask> importSnapshot(const QString& path);
    // A version from SRT text; none when the edited task has no project.
    // Throws the decoder's DomainError (text ending inside a cue) and stores
    // nothing; text that holds no cue at all is refused the same way.
    std::optional<RTask> saveSnapshot(const QString& srt, const QString& name);

signals:
    void snapshotsChanged();
    void editModeChanged();

private:
    void showError(const QString& message);

    QPointer<TaskEditorViewModel> m_editor;
};
