// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "quickcut/QCChunk.h"
#include "quickcut/QCCutPoint.h"
#include "quickcut/QuickCutStates.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QCPlayerPort;

// The cut points of one QuickCut session and every hand edit of them: adding,
// selecting, moving with the playhead, deleting, erasing, undo and redo. The
// session holds one and forwards to it; the views observe its signals. Lives
// on the main thread; the 0.1 s delays are single-shot timers on it.
//
// Invariants: cutPoints stays in ascending order of second, also when a cut is
// moved (a move stops at its neighbours); chunks are rebuilt from the cut
// points after every change of the list or of a cut's second; the undo history
// holds copies, and undo and redo install copies again, so an edit in place
// never reaches a snapshot. The end point (lastPoint) is not in cutPoints: it
// closes the last chunk when the last cut lies more than a second before the
// media end, and it can be neither deleted nor moved.
class QCCutPointEditor : public QObject {
    Q_OBJECT
public:
    explicit QCCutPointEditor(QObject* parent = nullptr);

    // Not owned; the window's player outlives the session's use of it.
    void setPlayer(QCPlayerPort* player) { m_player = player; }

    const QList<QCCutPointRef>& cutPoints() const { return m_cutPoints; }
    const QList<QCChunk>& chunks() const { return m_chunks; }
    const QCCutPointRef& lastPoint() const { return m_lastPoint; }
    double mediaDuration() const { return m_mediaDuration; }
    const QList<QList<QCCutPointRef>>& cutPointsHistory() const { return m_history; }
    int cutPointsIdx() const { return m_historyIdx; }

    bool isChunksLocked() const { return m_locked; }
    void setChunksLocked(bool locked);
    bool isTextFieldFocused() const { return m_textFieldFocused; }
    void setTextFieldFocused(bool focused) { m_textFieldFocused = focused; }
    bool isShowPopKBHelp() const { return m_showKBHelp; }
    void setShowPopKBHelp(bool shown);
    bool isShowVADDetect() const { return m_showVADDetect; }
    void setShowVADDetect(bool shown);
    // Marks: observers act on every change, never on the value.
    bool scrollCurrentMark() const { return m_scrollCurrentMark; }
    bool currentPosFocusMark() const { return m_currentPosFocusMark; }

    // The measured duration (seconds) once the session's WAV is ready; the end
    // point moves to it.
    void mediaReady(double duration);
    // New media replaces the old: no cuts, recorded as a step of the history.
    void clearForNewMedia();

    // The stored text of the current cuts.
    QString cutPointsText() const;
    // A stored text read back once the media is prepared. Entries come sorted
    // and without repeats; the last becomes the end point and cuts beyond the
    // media are dropped with a warning each (when the duration is measured).
    // Fewer than two entries restore nothing (false).
    bool restoreFromText(const QString& text);
    // A chunk-mode project's chunks, one cut at each record's end; no step of
    // the history. No records restore nothing (false).
    bool restoreFromChunkRecords(const QList<RChunk>& records);

    void rebuildChunks();
    void pushCutPointsHistory();
    std::optional<QCChunk> chunkAfter(const QCChunk& chunk) const;

    // Editing.
    void addCutPoint(double second);
    void cutAtPlayhead();
    void clickOnWaveform(double x, double width);
    void toggleChunkSelection(int index);
    void selectNextChunk();
    void escape();
    void stepPlayhead(PositionStep step, bool dragCutPoint, bool jumpToCut);
    void moveChunkEndToPlayhead(const QCChunk& chunk);
    void deleteSelectedCutPoints();
    void eraseAllCutPoints();
    // A list found by silence detection takes the place of the cuts (copies,
    // kept in order of second); with record, as a step of the history.
    void replaceCutPoints(const QList<QCCutPointRef>& points, bool record);
    void undoCutPoints();
    void redoCutPoints();
    void scrollToPlayheadSoon();
    // The key map's own steps: Return flips the selected chunk between kept
    // and dropped, S selects the chunk under the playhead, M moves the
    // selected cut to the playhead.
    void toggleSelectedChunkProcess();
    void selectChunkUnderPlayhead();
    void moveSelectedCutToPlayhead();
    // The segment menu's keep switch and its check-all and uncheck-all.
    void setChunkProcess(int index, bool process);
    void setAllChunksProcess(bool process);

signals:
    // The list or a cut's second changed.
    void cutPointsChanged();
    // The chunks were rebuilt (all new objects).
    void chunksChanged();
    // A flag of one cut or one chunk changed in place.
    void cutPointChanged(const QString& uuid);
    void chunkChanged(int idx);
    // The cut list should go to "chunks.txt".
    void saveRequested();
    void toastRequested(const QString& text);
    // An informational alert with an empty title.
    void alertRequested(const QString& message);
    void lockChanged();
    void popupsChanged();
    void scrollCurrentMarkChanged();
    void currentPosFocusMarkChanged();

private:
    void seek(double seconds);
    int firstSelectedCutIndex() const;
    int firstSelectedChunkIndex() const;
    void setSelected(const QCChunk& chunk, bool selected);
    // The refusal of an edit while the list is locked.
    bool refusedWhileLocked();
    // second, held between the cut's neighbours (0 and the media end at the
    // ends of the list)
    double clampedSecond(const QCCutPointRef& point, double second) const;
    void installCutPoints(const QList<QCCutPointRef>& points);

    QCPlayerPort* m_player = nullptr;
    QList<QCCutPointRef> m_cutPoints;
    QList<QCChunk> m_chunks;
    QCCutPointRef m_lastPoint;
    double m_mediaDuration = -1;
    QList<QList<QCCutPointRef>> m_history;
    int m_historyIdx = -1;
    bool m_locked = false;
    bool m_textFieldFocused = false;
    bool m_showKBHelp = false;
    bool m_showVADDetect = false;
    bool m_scrollCurrentMark = false;
    bool m_currentPosFocusMark = false;
};
