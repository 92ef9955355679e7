// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordViewModel.h"

#include "editor/TaskEditorViewModel.h"
#include "engines/whisper/Whisper.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordPort.h"
#include "recording/RecordWindow.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"

#include <QTimer>

// Keeps the window side of a session: normal or tiny mode, transparency, and the mini mode that
// hides the tiny panel. The value setters return early when nothing changes, which keeps signals
// from looping back through their listeners. switchWinMode moves between normal and tiny;
// setMiniMode only records the wish, and applyMiniMode moves the window on a later turn of the
// event loop. The window may go away at any time, so it is fetched through recordWin and tested
// before use.
void RecordViewModel::setRecordWin(RecordWindow* window, QObject* lifetime) {
    m_recordWin = window;
    m_recordWinLifetime = lifetime;
}

// The plain pointer is handed out only while the lifetime object is there; reading m_recordWin
// directly would skip that check.
RecordWindow* RecordViewModel::recordWin() const {
    return m_recordWinLifetime ? m_recordWin : nullptr;
}

void RecordViewModel::setWinMode(RecordWinMode mode) {
    if (winMode == mode)
        return;
    winMode = mode;
    emit winModeChanged();
    emit changed();
}

void RecordViewModel::setWinTransparent(bool on) {
    if (m_winTransparent == on)
        return;
    m_winTransparent = on;
    emit winTransparentChanged();
}

void RecordViewModel::setWinTransparentPercent(double alpha) {
    if (m_winTransparentPercent == alpha)
        return;
    m_winTransparentPercent = alpha;
    emit winTransparentPercentChanged();
}

void RecordViewModel::flipWinCloseMark() {
    m_winCloseMark = !m_winCloseMark;
    emit winCloseMarkChanged();
}

void RecordViewModel::switchWinMode() {
    RecordWindow* win = recordWin();
    if (!win)
        return;
    const bool isTab = win->isMainWindowTab();
    if (winMode == RecordWinMode::tiny) {
        if (miniMode) {
            // The panel comes back through the mini mode's own change.
            setMiniMode(false);
            return;
        }
        if (taskEditorViewModel)
            taskEditorViewModel->isTinyWindow = false;
        setWinMode(RecordWinMode::normal);
        // The window goes back among the tabs only if it came from there or the session began in
        // the main sidebar, and only while a main window exists. Otherwise it stays a window of
        // its own.
        if ((isTinyFromTabbedWin || isVMInitFromMainSidebar) && win->hasMainWindow()) {
            win->addToMainWindowTabs();
            QPointer<RecordViewModel> self(this);
            // Raised one turn later, after the move into the tabs has returned. The session or the
            // window may be gone by then, so both are checked again.
            QTimer::singleShot(0, this, [self] {
                if (self && self->recordWin())
                    self->recordWin()->bringToFront();
            });
        }
        return;
    }
    // Remembered for the way back, when the window is no longer a tab and can't be asked.
    isTinyFromTabbedWin = isTab;
    if (isTab)
        win->moveOutOfMainWindowTabs();
    setWinMode(RecordWinMode::tiny);
    if (taskEditorViewModel)
        taskEditorViewModel->isTinyWindow = true;
    if (SettingsStore::read(SettingsKey::enable_analytics))
        m_services.port.trackEvent(QStringLiteral("Switch Tiny Stream Win"), {});
}

void RecordViewModel::setMiniMode(bool on) {
    if (miniMode == on)
        return;
    miniMode = on;
    LogMan::app().trace(QStringLiteral("miniMode: ") + (on ? QStringLiteral("true") : QStringLiteral("false")));
    emit miniModeChanged();
    QPointer<RecordViewModel> self(this);
    // The deferred call reads miniMode when it runs, not when it was queued. Switched on and off
    // within one turn, both calls see it off: the window is brought to the front and never hidden.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->applyMiniMode();
    });
}

void RecordViewModel::applyMiniMode() {
    RecordWindow* win = recordWin();
    if (!win)
        return;
    if (winMode == RecordWinMode::normal) {
        // The mini mode exists only for the tiny panel.
        if (miniMode)
            setMiniMode(false);
        return;
    }
    if (!miniMode) {
        if (miniRestoreFrame)
            win->setWindowFrame(*miniRestoreFrame);
        win->bringToFront();
        miniRestoreFrame.reset();
        return;
    }
    setMiniModeUnreads(0);
    // Only the first frame is kept, so a repeated call can't replace it with the frame of a window
    // already hidden. Leaving the mini mode clears it for the next time.
    if (!miniRestoreFrame)
        miniRestoreFrame = win->windowFrame();
    win->hideWindow();
}

void RecordViewModel::setMiniModeUnreads(int count) {
    if (miniModeUnreads == count)
        return;
    miniModeUnreads = count;
    emit miniModeUnreadsChanged();
}

bool RecordViewModel::miniStatusStartEnabled() const {
    return m_streamState != StreamState::capturing && m_streamState != StreamState::stopping &&
           m_streamState != StreamState::modelLoading;
}

bool RecordViewModel::miniStatusStopEnabled() const {
    return m_streamState == StreamState::capturing;
}

// Seeds the tiny view once, from the end of the transcript; a list that already has rows is left
// alone. With 5 rows it skips 2 and takes the last 3; with 2 rows the start is held at 0 and both
// are taken.
void RecordViewModel::updateTinyRowsState() {
    if (!tinyViewSessionRows.isEmpty() || !taskEditorViewModel)
        return;
    const QList<RSubtitle>& rows = taskEditorViewModel->subtitles();
    const QList<RSubtitle> last = rows.mid(std::max<qsizetype>(0, rows.size() - 3));
    for (RSubtitle row : last) {
        if (row.streamState == RealTimeStreamState::streaming) {
            try {
                ObjectStore::write([&](WriteTxn& t) {
                    t.modify<RSubtitle>(row.id,
                                        [](RSubtitle& stored) { stored.streamState = RealTimeStreamState::finish; });
                });
                // The copy follows the store: if the write fails, the row is still appended, with
                // its streaming state.
                row.streamState = RealTimeStreamState::finish;
            } catch (const std::exception& e) {
                LogMan::app().error(QStringLiteral("a tiny row kept its streaming state: ") +
                                    QString::fromUtf8(e.what()));
            }
        }
        tinyViewSessionRows.append(row);
    }
    emit changed();
}

void RecordViewModel::dropWhisperContext() {
    // Queued work may still use the context, so the worker is emptied before it is released.
    m_whisperQueue->drain();
    // The next start loads the model again, as after a stop.
    m_whisper.reset();
    usingAIModelKey.reset();
}
