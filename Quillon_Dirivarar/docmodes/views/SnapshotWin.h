// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class SnapshotViewModel;
class TaskEditorViewModel;

// The window's content: the name of the next version with Create, the
// commands (rename mode, SRT import, empty version) and the list of the
// project's versions, oldest first. A row shows the name (a name field while
// renaming), the creation time and, after the first, its place ("(S1)");
// the current version says so, the others switch the editor or go after a
// question.
class SnapshotView : public QWidget {
    Q_OBJECT
public:
    SnapshotView(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    SnapshotViewModel& viewModel() const { return *m_viewModel; }
    QLineEdit* nameField() const { return m_name; }
    QPushButton* createButton() const { return m_create; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* emptyButton() const { return m_empty; }
    // The rows of the list, one widget each, in list order.
    QList<QWidget*> rows() const;
    // The text of a place in the list: none for the first, "(S3)" for the fourth.
    static QString positionTag(qsizetype position);

private:
    void reloadRows();
    void reloadEditMode();

    QPointer<TaskEditorViewModel> m_editor;
    SnapshotViewModel* m_viewModel = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_create = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_empty = nullptr;
    QTabWidget* m_tabs = nullptr;
    QVBoxLayout* m_list = nullptr;
};

// The snapshot window of an editor: a new one per request, 700 by 350,
// titled "Snapshot", kept above the editor; it closes with its editor.
class SnapshotWin : public QWidget {
    Q_OBJECT
public:
    explicit SnapshotWin(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~SnapshotWin() override;
    SnapshotView* view() const { return m_view; }
    // Makes a window for the editor and brings it to the front.
    static SnapshotWin* present(TaskEditorViewModel& editor, QWidget* parent);

private:
    SnapshotView* m_view = nullptr;
};
