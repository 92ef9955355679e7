// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCCutPointEditor.h"

#include "media/MediaAnalysis.h"
#include "quickcut/QCCutListText.h"
#include "quickcut/QCPlayerPort.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/NumberText.h"

#include <QSet>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// The playhead keys and a flag drag act once the seek before them took effect.
constexpr int kSettleMs = 100;

} // namespace

// The history is seeded with a snapshot of the empty list, which takes m_historyIdx from -1 to 0.
// Without it the first edit would have nothing to be undone to.
QCCutPointEditor::QCCutPointEditor(QObject* parent) : QObject(parent), m_lastPoint(QCCutPoint::makeEndPoint()) {
    pushCutPointsHistory();
}

void QCCutPointEditor::setChunksLocked(bool locked) {
    if (m_locked == locked)
        return;
    m_locked = locked;
    emit lockChanged();
}

void QCCutPointEditor::setShowPopKBHelp(bool shown) {
    if (m_showKBHelp == shown)
        return;
    m_showKBHelp = shown;
    emit popupsChanged();
}

void QCCutPointEditor::setShowVADDetect(bool shown) {
    if (m_showVADDetect == shown)
        return;
    m_showVADDetect = shown;
    emit popupsChanged();
}

// Only the shared end point and the duration change here. The chunks keep their old bounds until
// the next rebuildChunks, which also needs the duration set here to build any chunk at all.
void QCCutPointEditor::mediaReady(double duration) {
    m_mediaDuration = duration;
    m_lastPoint->cutOnSecond = duration;
}

void QCCutPointEditor::clearForNewMedia() {
    m_cutPoints.clear();
    // The end point is the new media's: the last chunk of its first set
    // starts checked, whatever the end of the media before was left as.
    m_lastPoint = QCCutPoint::makeEndPoint();
    emit cutPointsChanged();
    rebuildChunks();
    pushCutPointsHistory();
}

QString QCCutPointEditor::cutPointsText() const {
    return QCCutListText::write(m_cutPoints, *m_lastPoint, m_mediaDuration);
}

bool QCCutPointEditor::restoreFromText(const QString& text) {
    // Sorting comes before takeLast, so the entry that becomes the end point is the latest one,
    // and repeats are gone before the entries are counted.
    QList<QCCutPointRef> points = QCCutPoint::sortedUnique(QCCutPoint::parseList(text));
    if (points.size() < 2)
        return false;
    m_lastPoint = points.takeLast();
    // The mark is what makes moveChunkEndToPlayhead refuse this point with an alert.
    m_lastPoint->isLast = true;
    // The end point is the media end: a list from a longer file ends here, and
    // one whose last entry closed a chunk short of the end (as lists were
    // written when a cut in the last second stood for the end) runs on to it.
    if (m_mediaDuration > 0)
        m_lastPoint->cutOnSecond = m_mediaDuration;
    // With a duration of 60 and entries at 10, 70 and 90, the 90 becomes the end point at 60, the
    // 70 is dropped and the 10 is kept. A cut at exactly 60 stays.
    QList<QCCutPointRef> kept;
    for (const QCCutPointRef& point : points) {
        // Unmeasured media (its WAV failed) cannot judge a cut; keeping them
        // keeps them for the next visit.
        if (m_mediaDuration > 0 && point->cutOnSecond > m_mediaDuration) {
            LogMan::app().warn(QStringLiteral("error cut point: ") + MediaKit::shortestDecimalText(point->cutOnSecond) +
                               QStringLiteral(" > ") + MediaKit::shortestDecimalText(m_mediaDuration));
            continue;
        }
        kept.append(point);
    }
    m_cutPoints = kept;
    emit cutPointsChanged();
    rebuildChunks();
    pushCutPointsHistory();
    return true;
}

bool QCCutPointEditor::restoreFromChunkRecords(const QList<RChunk>& records) {
    if (records.isEmpty())
        return false;
    m_cutPoints = QCCutPoint::fromChunkRecords(records);
    emit cutPointsChanged();
    rebuildChunks();
    return true;
}

// Derives all chunks anew from the cuts and then asks for a save, so an edit that ends here needs
// no saveRequested of its own. While the duration is unknown it leaves no chunks and returns
// before the save request.
void QCCutPointEditor::rebuildChunks() {
    m_chunks.clear();
    if (m_mediaDuration <= 0) {
        LogMan::app().error(QStringLiteral("media duration is wrong"));
        emit chunksChanged();
        return;
    }
    // The end point goes into a copy of the list, so it never enters m_cutPoints. The copied
    // entries still refer to the same cut objects. With a duration of 60, a last cut at 50 gets a
    // closing chunk up to 60, while one at 59.5 closes the media itself. An empty list gets no end
    // point.
    QList<QCCutPointRef> closing = m_cutPoints;
    if (!closing.isEmpty() && QCCutListText::needsEndPoint(closing.last()->cutOnSecond, m_mediaDuration))
        closing.append(m_lastPoint);
    m_chunks = QCChunk::makeChunks(closing);
    emit chunksChanged();
    // Saved also when no cut is left: an erased list must not come back from
    // the file on the next visit.
    emit saveRequested();
}

// A new step cuts off whatever could still be redone. With three snapshots and the index back at 0
// after two undos, a push erases entries 1 and 2 and stores the new one at 1, so the index is
// again that of the newest entry.
void QCCutPointEditor::pushCutPointsHistory() {
    if (m_historyIdx < m_history.size() - 1)
        m_history.erase(m_history.begin() + (m_historyIdx + 1), m_history.end());
    m_history.append(QCCutPoint::copyCutPoints(m_cutPoints));
    ++m_historyIdx;
}

std::optional<QCChunk> QCCutPointEditor::chunkAfter(const QCChunk& chunk) const {
    // This relies on idx being the chunk's position in m_chunks. The signed size makes the bound
    // -1 for an empty list, so idx 0 is turned away there too.
    if (chunk.idx < 0 || chunk.idx >= m_chunks.size() - 1)
        return std::nullopt;
    return m_chunks.at(chunk.idx + 1);
}

// A seek without a player or during loading is dropped, not kept for later.
void QCCutPointEditor::seek(double seconds) {
    if (m_player && !m_player->isFileLoading())
        m_player->seekToSeconds(seconds);
}

// Returns the earliest selected cut, or -1. A selected end point is not found here because it is
// not in m_cutPoints; only firstSelectedChunkIndex sees it, through the last chunk.
int QCCutPointEditor::firstSelectedCutIndex() const {
    for (int i = 0; i < m_cutPoints.size(); ++i)
        if (m_cutPoints.at(i)->isSelected)
            return i;
    return -1;
}

int QCCutPointEditor::firstSelectedChunkIndex() const {
    for (int i = 0; i < m_chunks.size(); ++i)
        if (m_chunks.at(i).endCutPoint->isSelected)
            return i;
    return -1;
}

// A chunk has no selection of its own: the flag sits in the cut that ends it, which is why a const
// chunk is enough. Both signals go out because the same flag shows in the cut and in the chunk.
void QCCutPointEditor::setSelected(const QCChunk& chunk, bool selected) {
    chunk.endCutPoint->isSelected = selected;
    emit cutPointChanged(chunk.endCutPoint->uuid);
    emit chunkChanged(chunk.idx);
}

// Has a side effect, the toast, so callers with other conditions test it last; the user is then
// told only about an edit that would have taken place.
bool QCCutPointEditor::refusedWhileLocked() {
    if (!m_locked)
        return false;
    emit toastRequested(QStringLiteral("⚠️ ") + Texts::textVideoCutPointsCannotBeEditedInTheCurrentStat());
    return true;
}

// With cuts at 10, 20 and 30, moving the middle one to 35 gives 30 and moving it to 5 gives 10. A
// cut may thus land exactly on its neighbour. A point that is not in the list is held only between
// 0 and the media end, and an unmeasured media sets no upper limit.
double QCCutPointEditor::clampedSecond(const QCCutPointRef& point, double second) const {
    const qsizetype at = m_cutPoints.indexOf(point);
    double low = 0;
    double high = m_mediaDuration > 0 ? m_mediaDuration : std::numeric_limits<double>::infinity();
    if (at > 0)
        low = m_cutPoints.at(at - 1)->cutOnSecond;
    if (at >= 0 && at + 1 < m_cutPoints.size())
        high = m_cutPoints.at(at + 1)->cutOnSecond;
    return std::max(low, std::min(second, high));
}

// Takes no snapshot, since undo and redo have already moved the index to the entry being
// installed. The end point is not part of a snapshot, so its flags stay as they are.
void QCCutPointEditor::installCutPoints(const QList<QCCutPointRef>& points) {
    m_cutPoints = QCCutPoint::copyCutPoints(points);
    emit cutPointsChanged();
    rebuildChunks();
}

void QCCutPointEditor::addCutPoint(double second) {
    if (refusedWhileLocked())
        return;
    m_cutPoints.append(QCCutPoint::make(second));
    // The rest of the code counts on ascending order. Being stable, the sort puts a new cut after
    // one already at the same second; repeats are not removed here.
    std::stable_sort(m_cutPoints.begin(), m_cutPoints.end(),
                     [](const QCCutPointRef& a, const QCCutPointRef& b) { return a->cutOnSecond < b->cutOnSecond; });
    emit cutPointsChanged();
    rebuildChunks();
    pushCutPointsHistory();
}

void QCCutPointEditor::cutAtPlayhead() {
    if (!m_player)
        return;
    const double t = m_player->currentSecond();
    LogMan::app().info(QStringLiteral("cut current second ") + MediaKit::shortestDecimalText(t));
    addCutPoint(t);
}

void QCCutPointEditor::clickOnWaveform(double x, double width) {
    // Guards the division below, as a view not yet laid out can have no width.
    if (width <= 0)
        return;
    // A click at x 300 in a width of 1200 gives 0.25 and seeks to 25 percent.
    const double f = x / width;
    LogMan::app().trace(QStringLiteral("click on waveform ") + Double::percentText(f, 1, 2));
    if (m_textFieldFocused) {
        // The first click only takes the focus from the text field.
        m_currentPosFocusMark = !m_currentPosFocusMark;
        emit currentPosFocusMarkChanged();
        return;
    }
    if (m_player && !m_player->isFileLoading())
        m_player->seekToPercent(f * 100);
}

// Clears every other chunk before flipping this one, so at most one stays selected. A second call
// on the same chunk deselects it, and then no seek follows.
void QCCutPointEditor::toggleChunkSelection(int index) {
    if (index < 0 || index >= m_chunks.size())
        return;
    const QCChunk chunk = m_chunks.at(index);
    for (const QCChunk& other : std::as_const(m_chunks)) {
        if (other.uuid == chunk.uuid)
            continue;
        other.endCutPoint->isSelected = false;
        emit chunkChanged(other.idx);
    }
    setSelected(chunk, !chunk.endCutPoint->isSelected);
    // The copy refers to the same cut object that setSelected wrote to, so this reads the flag
    // after the flip.
    if (chunk.endCutPoint->isSelected)
        seek(chunk.t1);
    scrollToPlayheadSoon();
}

void QCCutPointEditor::selectNextChunk() {
    if (m_chunks.isEmpty())
        return;
    // Starts at the first chunk when none is selected and wraps after the last: with four chunks,
    // index 3 leads to 0.
    int next = 0;
    const int selected = firstSelectedChunkIndex();
    if (selected >= 0) {
        setSelected(m_chunks.at(selected), false);
        next = selected + 1 < m_chunks.size() ? selected + 1 : 0;
    }
    const QCChunk chunk = m_chunks.at(next);
    setSelected(chunk, true);
    seek(chunk.t1);
    scrollToPlayheadSoon();
}

// Each call undoes one layer only: the key help first, then the detection popup, and the selection
// once both are closed.
void QCCutPointEditor::escape() {
    if (m_showKBHelp) {
        setShowPopKBHelp(false);
        return;
    }
    if (m_showVADDetect) {
        setShowVADDetect(false);
        return;
    }
    const int selected = firstSelectedChunkIndex();
    if (selected >= 0)
        setSelected(m_chunks.at(selected), false);
}

// A jump to a cut takes precedence over a drag: that branch returns before any cut is touched.
void QCCutPointEditor::stepPlayhead(PositionStep step, bool dragCutPoint, bool jumpToCut) {
    if (!m_player)
        return;
    const double c = m_player->currentSecond();
    if (jumpToCut) {
        // Both bounds are inclusive, so a playhead exactly on a shared cut belongs to the earlier
        // chunk.
        const auto inside = std::find_if(m_chunks.cbegin(), m_chunks.cend(),
                                         [c](const QCChunk& chunk) { return chunk.t0 <= c && c <= chunk.t1; });
        if (inside == m_chunks.cend())
            return;
        double target = 0;
        if (isBackward(step)) {
            // With chunks 0 to 10 and 10 to 20, a playhead at 15 goes to 10, and one at 10.5 goes
            // to 0. Without the one second margin, repeated steps back would stick at the same
            // start.
            target = inside->t0;
            if (inside->t0 - 1 <= c && c <= inside->t0 + 1 && inside->idx != 0)
                target = m_chunks.at(inside->idx - 1).t0;
        } else {
            // In a chunk from 10 to 20 followed by one up to 35, a playhead at 12 goes to 20 and
            // one at 19.5 to 35. In the last chunk the target stays its own end.
            target = inside->t1;
            if (inside->t1 - 1 <= c && c <= inside->t1 + 1)
                if (const auto after = chunkAfter(*inside))
                    target = after->t1;
        }
        seek(target);
        return;
    }
    seek(c + positionStepSeconds(step));
    // A cut follows only a paused player; during playback the position would have run on by the
    // time the timer reads it.
    if (!dragCutPoint || m_player->isPlaying())
        return;
    const int selected = firstSelectedCutIndex();
    if (selected < 0 || refusedWhileLocked())
        return;
    const QCCutPointRef point = m_cutPoints.at(selected);
    // The timer holds the cut itself, not its index, because the list can change during the delay.
    // If the cut was deleted or replaced by a copy through undo, contains fails and nothing moves.
    QTimer::singleShot(kSettleMs, this, [this, point] {
        if (!m_player || !m_cutPoints.contains(point))
            return;
        point->cutOnSecond = clampedSecond(point, m_player->currentSecond());
        emit cutPointsChanged();
        rebuildChunks();
    });
}

void QCCutPointEditor::moveChunkEndToPlayhead(const QCChunk& chunk) {
    if (!chunk.endCutPoint || refusedWhileLocked())
        return;
    // Only the cut is captured below: a rebuild replaces the chunks, so the caller's reference may
    // no longer be valid when the timer fires.
    const QCCutPointRef point = chunk.endCutPoint;
    if (point->isLast) {
        emit alertRequested(Texts::textLastCutPointIsAnVirtualPoin());
        return;
    }
    QTimer::singleShot(kSettleMs, this, [this, point] {
        if (!m_player || !m_cutPoints.contains(point))
            return;
        point->cutOnSecond = clampedSecond(point, m_player->currentSecond());
        emit cutPointsChanged();
        pushCutPointsHistory();
        rebuildChunks();
    });
}

void QCCutPointEditor::deleteSelectedCutPoints() {
    QSet<QString> selected;
    for (const QCCutPointRef& point : std::as_const(m_cutPoints))
        if (point->isSelected)
            selected.insert(point->uuid);
    // Only the end point can be selected at this stage, and it cannot be deleted, hence the alert.
    // When real cuts are selected, they alone are removed.
    if (selected.isEmpty()) {
        if (m_lastPoint->isSelected)
            emit alertRequested(Texts::textLastCutPointIsAnVirtualPoin());
        return;
    }
    m_cutPoints.removeIf([&](const QCCutPointRef& point) { return selected.contains(point->uuid); });
    emit cutPointsChanged();
    rebuildChunks();
    pushCutPointsHistory();
}

void QCCutPointEditor::eraseAllCutPoints() {
    m_cutPoints.clear();
    // The media's end closes the last chunk of every set: the next one starts checked.
    if (m_lastPoint)
        m_lastPoint->leftChunkType = QCChunkType::process;
    emit cutPointsChanged();
    rebuildChunks();
    pushCutPointsHistory();
}

void QCCutPointEditor::replaceCutPoints(const QList<QCCutPointRef>& points, bool record) {
    // Copying first keeps later moves and flag changes here from reaching the caller's cuts.
    m_cutPoints = QCCutPoint::sortedUnique(QCCutPoint::copyCutPoints(points));
    emit cutPointsChanged();
    rebuildChunks();
    if (record)
        pushCutPointsHistory();
}

// Only the index moves, so the later entries stay available to redoCutPoints until the next push.
// Entry 0 is the floor.
void QCCutPointEditor::undoCutPoints() {
    if (m_historyIdx <= 0)
        return;
    --m_historyIdx;
    installCutPoints(m_history.at(m_historyIdx));
}

void QCCutPointEditor::redoCutPoints() {
    if (m_historyIdx >= m_history.size() - 1)
        return;
    ++m_historyIdx;
    installCutPoints(m_history.at(m_historyIdx));
}

// The delay lets a seek just made take effect, so that observers scroll to the new position.
void QCCutPointEditor::scrollToPlayheadSoon() {
    QTimer::singleShot(kSettleMs, this, [this] {
        m_scrollCurrentMark = !m_scrollCurrentMark;
        emit scrollCurrentMarkChanged();
    });
}

void QCCutPointEditor::toggleSelectedChunkProcess() {
    const int selected = firstSelectedChunkIndex();
    if (selected >= 0) {
        QCChunk& chunk = m_chunks[selected];
        chunk.setIsProcess(!chunk.isProcess());
        emit cutPointChanged(chunk.endCutPoint->uuid);
        emit chunkChanged(chunk.idx);
    }
    emit saveRequested();
}

void QCCutPointEditor::selectChunkUnderPlayhead() {
    if (!m_player)
        return;
    const double c = m_player->currentSecond();
    for (const QCChunk& chunk : std::as_const(m_chunks))
        if (chunk.t0 <= c && c <= chunk.t1) {
            // The return matters on a shared cut: going on would select the following chunk as
            // well and clear this one.
            toggleChunkSelection(chunk.idx);
            return;
        }
}

// No seek precedes this move, so the playhead is read at once, without the settling delay.
void QCCutPointEditor::moveSelectedCutToPlayhead() {
    const int selected = firstSelectedCutIndex();
    if (selected < 0 || !m_player || refusedWhileLocked())
        return;
    const QCCutPointRef point = m_cutPoints.at(selected);
    point->cutOnSecond = clampedSecond(point, m_player->currentSecond());
    emit cutPointsChanged();
    pushCutPointsHistory();
    rebuildChunks();
}

// A keep flag changes in place without a rebuild, so the save has to be requested here.
void QCCutPointEditor::setChunkProcess(int index, bool process) {
    if (index < 0 || index >= m_chunks.size())
        return;
    QCChunk& chunk = m_chunks[index];
    chunk.setIsProcess(process);
    emit cutPointChanged(chunk.endCutPoint->uuid);
    emit chunkChanged(chunk.idx);
    emit saveRequested();
}

void QCCutPointEditor::setAllChunksProcess(bool process) {
    for (QCChunk& chunk : m_chunks) {
        chunk.setIsProcess(process);
        emit chunkChanged(chunk.idx);
    }
    // One request after the loop covers the whole batch.
    emit saveRequested();
}
