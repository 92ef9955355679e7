// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"
#include "shared/ui/EditedText.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include <functional>

class LLMEditWinViewModel;
class LLMSpeakerTable;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TaskEditorViewModel;

// A text editor over one text field of a record: every change is written at
// once, and a change stored elsewhere (a role's result) shows while the
// editor is not being typed into. An overlong text (a role's answer of one
// repeated token) is edited as far as the box lays it out at a keystroke, the
// rest kept whole and written back after it.
class LLMRecordTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using Read = std::function<QString()>;
    using Write = std::function<void(const QString&)>;
    LLMRecordTextEdit(Read read, Write write, QWidget* parent = nullptr);
    void refresh();

private:
    Read m_read;
    Write m_write;
    EditedText m_held;
    bool m_filling = false;
};

// A project's memo, read and edited in place (at most 150 points high).
class LLMProjectMemoView : public QWidget {
    Q_OBJECT
public:
    LLMProjectMemoView(const QString& projectId, QWidget* parent = nullptr);
    LLMRecordTextEdit* editor() const { return m_editor; }

private:
    LLMRecordTextEdit* m_editor = nullptr;
};

// The snapshots of the tested task's project: one button each (S0, S1,
// R2..., the stored name of an import from media), the current one in bold
// blue; a click switches the test to it; its context menu deletes it after
// asking, and is disabled for the project's only task.
class LLMTestViewBottomView : public QWidget {
    Q_OBJECT
public:
    LLMTestViewBottomView(TaskEditorViewModel& editor, LLMEditWinViewModel& window, QWidget* parent = nullptr);
    static QString snapshotLabel(const RTask& task, qsizetype position);
    QList<QToolButton*> buttons() const;
    // The context menu of the snapshot at that position.
    QMenu* makeContextMenu(qsizetype position, QWidget* parent);

private:
    void reload();

    TaskEditorViewModel& m_editor;
    LLMEditWinViewModel& m_window;
    QHBoxLayout* m_row = nullptr;
};

// The test pane of a role edit window: the project picker among the recent
// projects, the tested task in the form the role works on (rows table,
// text-mode boxes, or prompt and response), the project memo for a role
// writing there, the snapshot bar and the speaker switch.
class LLMTestView : public QWidget {
    Q_OBJECT
public:
    // openInEditor: opens the project's latest task in a project editor.
    LLMTestView(LLMEditWinViewModel& window, std::function<void(const RProject&)> openInEditor,
                QWidget* parent = nullptr);

    QComboBox* projectPicker() const { return m_picker; }
    QToolButton* openInEditorButton() const { return m_openButton; }
    LLMSpeakerTable* speakerTable() const;
    QCheckBox* speakerSwitch() const { return m_speakerSwitch; }

private:
    void reloadPicker();
    void rebuildBody();
    void refreshHelp();
    QWidget* makeModeContent(TaskEditorViewModel& editor);
    QWidget* makeBottomRow(TaskEditorViewModel& editor);

    LLMEditWinViewModel& m_window;
    std::function<void(const RProject&)> m_openInEditor;
    QComboBox* m_picker = nullptr;
    QToolButton* m_openButton = nullptr;
    QToolButton* m_helpButton = nullptr;
    QWidget* m_helpRow = nullptr;
    QVBoxLayout* m_bodyHolder = nullptr;
    QPointer<QWidget> m_body;
    QCheckBox* m_speakerSwitch = nullptr;
    // What the body was built for: rebuilt only when one of these changes.
    QString m_builtFor;
    bool m_filling = false;
};
