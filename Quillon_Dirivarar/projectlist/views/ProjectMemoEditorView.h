// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/EditedText.h"

#include <QWidget>

#include <functional>

class ProjectMemoEditorViewModel;
class QLabel;
class QPlainTextEdit;

// A project's memo in a text box, saved by itself (see the view model); a
// short notice under the box tells each save. A memo changed elsewhere while
// the box is open replaces its text as one edit the box's Undo takes back. An
// overlong memo is edited as far as the box lays it out at a keystroke; the
// rest stays whole after it.
class ProjectMemoEditorView : public QWidget {
    Q_OBJECT
public:
    ProjectMemoEditorView(const QString& projectId, QWidget* parent = nullptr);
    ~ProjectMemoEditorView() override;

    ProjectMemoEditorViewModel& viewModel() const { return *m_vm; }
    QPlainTextEdit* editor() const { return m_edit; }
    // Where Undo and Redo go when the box has none of its own (a memo written
    // before the box opened, by a change of the editor's history): the
    // editor's history steps back or on (redo true).
    void setHistoryFallback(std::function<void(bool redo)> step) { m_historyStep = std::move(step); }

signals:
    // The box gained or lost the keyboard focus (editor shortcuts leave typing alone).
    void focusChanged(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProjectMemoEditorViewModel* m_vm;
    QPlainTextEdit* m_edit;
    EditedText m_held;
    // The stored memo as the box last saw it.
    QString m_storedMemo;
    QLabel* m_notice;
    std::function<void(bool redo)> m_historyStep;
};
