// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RFile.h"

#include <QList>
#include <QWidget>

#include <optional>
#include <tuple>

class QTableWidget;
class QHBoxLayout;
class RecordFileListVM;
class SpeechRecordReplayView;

// The table of a live project's recording files in the live editor's Files
// tab: time (id and creation time), length and state or size, several rows
// selectable, sorted by a click on a header; while files are selected, the
// action bar under it; at the bottom the replay bar. Delete asks first; a
// double-click on one row shows its rows in the editor; the context menu
// holds the actions on the selection.
class StreamFileListView : public QWidget {
    Q_OBJECT
public:
    explicit StreamFileListView(RecordFileListVM& files, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QWidget* actionBar() const { return m_actionBar; }
    SpeechRecordReplayView* replayBar() const { return m_replay; }

    enum Column { timeColumn, durationColumn, stateColumn };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleSync();
    void sync();
    void syncActionBar();
    void selectionEdited();
    void headerClicked(int column);
    void openContextMenu(const QPoint& at);
    void doubleClicked(int row);
    void scrollToRequested();

    RecordFileListVM& m_files;
    QTableWidget* m_table = nullptr;
    QWidget* m_actionBar = nullptr;
    QHBoxLayout* m_actionRow = nullptr;
    // What the action row offers now: the selection's size, merge's state.
    std::optional<std::tuple<qsizetype, bool, bool>> m_offered;
    SpeechRecordReplayView* m_replay = nullptr;
    bool m_syncing = false;
    bool m_syncQueued = false;
    std::optional<qint64> m_scrolledTo;
    QList<RFile> m_shown;
};
