// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChapter.h"

#include <QFrame>
#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TaskEditorViewModel;

// One chapter of the chapter panel: its number, its title (a line edit in
// edit mode, written with every keystroke), its time span and, in edit mode,
// a delete button for every chapter but the first. The chapter the player is
// in is shaded behind the row as far as the player has got through it.
class ChapterView : public QFrame {
    Q_OBJECT
public:
    ChapterView(TaskEditorViewModel& editor, const RChapter& chapter, QWidget* parent = nullptr);

    const RChapter& chapter() const { return m_chapter; }
    // The same chapter with new values: the title field keeps what is being typed.
    void setChapter(const RChapter& chapter);
    // "00:00:00 - 00:01:05", or the start and the end text for the last chapter.
    static QString timeText(const RChapter& chapter);
    QLineEdit* titleField() const { return m_titleField; }
    QPushButton* deleteButton() const { return m_delete; }
    // What a click does: the player jumps to the chapter (not in edit mode).
    void jump();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fill();

    TaskEditorViewModel& m_editor;
    RChapter m_chapter;
    bool m_hover = false;
    QLabel* m_number = nullptr;
    QLabel* m_title = nullptr;
    QLineEdit* m_titleField = nullptr;
    QLabel* m_time = nullptr;
    QPushButton* m_delete = nullptr;
};

// The inspector's chapters tab: the project's chapters in order with the
// current one and its progress, a jump on a click, and an edit mode in which
// titles are edited in place, all titles cleared and chapters deleted. With
// no chapters it says how to make them and offers a demo chapter.
class ProjectChaptersView : public QWidget {
    Q_OBJECT
public:
    explicit ProjectChaptersView(TaskEditorViewModel& editor, QWidget* parent = nullptr);

    QList<ChapterView*> rows() const { return m_rows; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* cleanButton() const { return m_clean; }
    QPushButton* doneButton() const { return m_done; }
    QPushButton* demoButton() const { return m_demo; }
    QWidget* emptyState() const { return m_empty; }

private:
    void reload();
    void refreshHeader();

    TaskEditorViewModel& m_editor;
    QLabel* m_info = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_clean = nullptr;
    QPushButton* m_done = nullptr;
    QWidget* m_empty = nullptr;
    QPushButton* m_demo = nullptr;
    QVBoxLayout* m_list = nullptr;
    QList<ChapterView*> m_rows;
    bool m_shownEditMode = false;
};
