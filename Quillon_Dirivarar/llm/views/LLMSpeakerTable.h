// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QTableView>

class LLMEditWinViewModel;
class QMenu;
class TaskEditorViewModel;

// The rows table of the role test: the test editor's rows (speaker while the
// window shows speakers, time code, text with its translation and a shown
// memo), its selection being the editor's selection. One context menu for
// the whole table: the roles that do not work on the text mode, run on the
// test task, and the two sample speakers for the selected rows. Everything
// it does is an operation of the editor model.
class LLMSpeakerTable : public QTableView {
    Q_OBJECT
public:
    enum Column { speakerColumn, timeColumn, subtitleColumn, columnCount };

    LLMSpeakerTable(TaskEditorViewModel& editor, LLMEditWinViewModel& window, QWidget* parent = nullptr);

    // The time-code cell's text: the time range of a file task's row, the
    // segment id and order value of a live row.
    static QString timeCodeText(const RTask& task, const RSubtitle& row);
    // The subtitle cell's lines: the text, a translation that is not empty, a memo that is shown.
    static QStringList subtitleLines(const RSubtitle& row);
    // The roles the context menu offers: not deleted, not on the text mode, by name.
    static QList<RLLMRole> offeredRoles();
    QMenu* makeContextMenu(QWidget* parent);

private:
    void reloadRows();
    void showSelection();
    void refreshColumns();

    TaskEditorViewModel& m_editor;
    LLMEditWinViewModel& m_window;
    bool m_filling = false;
};
