// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "editor/views/SubtitleRowDelegate.h"
#include "editor/views/TaskViewFramePreference.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AlertToastModifier;
class BackfillBar;
class QVBoxLayout;
class SubtitleTableView;
class TaskEditorViewModel;

// The editor column of one task: from top to bottom the top toolbar, the
// speaker bar, the speech bar, the thumbnail strip, the subtitle table (or the big-text view),
// the waveform panel, the backfill bar of a re-transcription task and the
// bottom bar; each bar shows by the task's and project's switches. The bars
// are made by the editor window and put into their slots here; an empty slot
// shows nothing.
//
// The column also shows the editor's toasts for 3 seconds and carries out
// the editor's scroll requests: rows the user chose are centred, rows the
// player reaches are followed when the setting asks for it, and a live table
// follows new rows only while its end (the live mark row) is in view.
//
// Subtitle files (.srt, .fcpxml) dropped on the column become snapshots of
// the task, and the editor shows the last one; other files are left out.
class TaskEditorView : public QWidget {
    Q_OBJECT
public:
    explicit TaskEditorView(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~TaskEditorView() override;

    TaskEditorViewModel& editor() const { return m_editor; }
    SubtitleTableView* table() const { return m_table; }
    BackfillBar* backfillBar() const { return m_backfill; }
    AlertToastModifier* toast() const { return m_toast.get(); }

    // The bars; the column takes ownership. Null clears a slot.
    void setTopToolbar(QWidget* bar);
    void setSpeakerBar(QWidget* bar);
    void setSpeechBar(QWidget* bar);
    void setThumbnailBar(QWidget* bar);
    void setWaveformPanel(QWidget* panel);
    void setBottomBar(QWidget* bar);
    void setBigTextView(QWidget* view);
    QWidget* topToolbar() const { return m_top; }
    QWidget* speakerBar() const { return m_speaker; }
    QWidget* speechBar() const { return m_speech; }
    QWidget* thumbnailBar() const { return m_thumbnails; }
    QWidget* waveformPanel() const { return m_waveform; }
    QWidget* bottomBar() const { return m_bottom; }
    QWidget* bigTextView() const { return m_bigText; }
    void setCellEditorFactory(SubtitleRowDelegate::CellEditorFactory factory);
    // The range re-transcription bar under the table, made for the task shown
    // while the editor's isShowQuickRetranSidebar is up; none shows no bar.
    using RetransBarFactory = std::function<QWidget*(QWidget* parent)>;
    void setRetransBarFactory(RetransBarFactory factory);
    QWidget* retransBar() const { return m_retrans; }

    // Reads the task's and project's switches again and shows the bars and the
    // table's columns they ask for.
    void refresh();

    // The live gate and the frames it is computed from, in column coordinates.
    bool isLiveAutoscrollAllowed() const;
    const std::optional<QRectF>& markScrollFrame() const { return m_markFrame.value; }
    const std::optional<QRectF>& containerFrame() const { return m_containerFrame.value; }
    // The mark frame's top and the container's bottom as whole numbers; -1 while unknown.
    int autoscrollMarkMinY() const;
    int autoscrollContainerMaxY() const;
    qint64 lastStreamScrollBottomSubtitleId() const { return m_lastStreamScrollBottomId; }
    int scrolledToMaxRowIdx() const { return m_scrolledToMaxRowIdx; }

    // The table side of a scroll request for a row.
    void scrollRequestChanged(const std::optional<RSubtitle>& row);
    // Moves the table to the row's position over the given seconds, then runs done.
    void scrollToSubtitle(const RSubtitle& row, double seconds, std::function<void()> done);
    // The last row of a live table, as a manual request.
    void scrollToLastRow();

    // The dropped files the editor takes: local .srt and .fcpxml files, in order.
    static QList<QUrl> subtitleFiles(const QList<QUrl>& urls);

signals:
    // A row was brought to the middle of the table.
    void rowCentred(qint64 rowId, bool animated);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setSlot(QPointer<QWidget>& slot, QWidget* widget, int order);
    void performScroll(const RSubtitle& row, int position, bool live);
    void scrollManually(const RSubtitle& row);
    void trackRow(const RSubtitle& row);
    void centreRow(qint64 rowId, bool animated);
    void reportContainerFrame();
    void reportMarkFrame();
    void followNewLiveRows(int first, int last);
    void placeRetransBar(bool wanted);

    TaskEditorViewModel& m_editor;
    QVBoxLayout* m_stack = nullptr;
    SubtitleTableView* m_table = nullptr;
    BackfillBar* m_backfill = nullptr;
    QWidget* m_backfillHolder = nullptr;
    RetransBarFactory m_retransFactory;
    QPointer<QWidget> m_retrans;
    QString m_retransTaskId;
    bool m_placingRetrans = false;
    QWidget* m_containerStrip = nullptr;
    QPointer<QWidget> m_top, m_speaker, m_speech, m_thumbnails, m_waveform, m_bottom, m_bigText;
    std::unique_ptr<AlertToastModifier> m_toast;
    TaskViewFramePreference m_markFrame;
    TaskViewFramePreference m_containerFrame;
    bool m_markReporting = false;
    bool m_markArmed = false;
    bool m_containerReporting = false;
    bool m_containerArmed = false;
    bool m_appeared = false;
    qint64 m_lastStreamScrollBottomId = 0;
    int m_scrolledToMaxRowIdx = 0;
};
