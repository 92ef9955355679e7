// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QWidget>

class PipelineClock;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TaskEditorViewModel;

// The small state of one search configuration window: the request to close
// it, and whether the applied sign shows in place of the Apply button.
class SearchConfigViewModel : public QObject {
    Q_OBJECT
public:
    // How long the applied sign shows after Apply.
    static constexpr int kAppliedSignMs = 2000;

    // The clock runs the sign's end; it outlives the model.
    explicit SearchConfigViewModel(PipelineClock& clock, QObject* parent = nullptr);

    bool winCloseMark() const { return m_winCloseMark; }
    void toggleWinCloseMark();
    bool isShowApplied() const { return m_isShowApplied; }

    // The editor reads its frequent search keys from the setting again; the
    // applied sign shows for a while.
    void apply(TaskEditorViewModel& editor);

signals:
    void winCloseMarkChanged();
    void showAppliedChanged(bool shown);

private:
    void setShowApplied(bool shown);

    PipelineClock& m_clock;
    bool m_winCloseMark = false;
    bool m_isShowApplied = false;
};

// The window's content: three explanations, the text of the frequent search
// keys (one a line, a replacement after "-->"), stored in the setting
// search_replace_conf at every keystroke, and the Apply button (Return) that
// makes the editor read it again.
class SearchConfigView : public QWidget {
    Q_OBJECT
public:
    SearchConfigView(SearchConfigViewModel& vm, TaskEditorViewModel& editor, QWidget* parent = nullptr);

    QPlainTextEdit* textEditor() const { return m_text; }
    QPushButton* applyButton() const { return m_apply; }
    QLabel* appliedSign() const { return m_applied; }

private:
    void showApplied();

    SearchConfigViewModel& m_vm;
    QPointer<TaskEditorViewModel> m_editor;
    QPlainTextEdit* m_text;
    QPushButton* m_apply;
    QLabel* m_applied;
};

// The search configuration window of one editor: floating over the others,
// 400 x 250 at first, centred, then where the last one was left (the frame is
// remembered under its title with " Window 11"). A new one is made for each
// opening; it goes away when closed, and closes when its editor goes away.
class SearchConfigWin : public QMainWindow {
    Q_OBJECT
public:
    explicit SearchConfigWin(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~SearchConfigWin() override;

    // A new window for the editor, shown in front.
    static SearchConfigWin* open(TaskEditorViewModel& editor);

    static QString frameName();
    SearchConfigViewModel& viewModel() { return m_vm; }
    SearchConfigView* view() const { return m_view; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SearchConfigViewModel m_vm;
    QPointer<TaskEditorViewModel> m_editor;
    SearchConfigView* m_view;
};
