// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "player/AudioClipPlayHandler.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

class SearchPort;

// The action cell of a hit row: one play button that plays the row's audio
// clip, a small progress indicator in its place while the clip plays, the
// warning symbol on the button after a failure (a click tries again), and
// nothing for rows of live recordings.
namespace SearchActionView {

enum class Content { nothing, progress, warningButton, playButton };
// What the cell shows for the row while its clip is in that state.
Content content(const RSubtitle& row, PlayClipState state);
// The button's symbol; empty for contents without a button.
QString symbol(Content content);
// A click on the button. From a ready state (never played, finished, failed)
// the port plays the clip and drives the clip's state; a busy clip (cutting,
// playing, paused) ignores the click, and a paused one is not resumed from
// here. True when the port was asked.
bool play(SearchPort& port, const RSubtitle& row, PlayClipViewModel& clip);

} // namespace SearchActionView

// The action cells of one hit table: each hit row's own clip state, kept
// for as long as the table lives (so a row shows its state again after the
// hits were replaced), the clicks on their buttons and the turning of the
// progress indicators. Two tables never share a row's state. Main thread.
class SearchActionCells : public QObject {
    Q_OBJECT
public:
    // How often the progress indicators turn, while a clip plays.
    static constexpr int kSpinIntervalMs = 80;

    explicit SearchActionCells(SearchPort& port, QObject* parent = nullptr);

    // The row's clip state: inited for a row never clicked.
    PlayClipState state(qint64 rowId) const;
    SearchActionView::Content content(const RSubtitle& row) const;
    // The row's clip model, made on first use.
    PlayClipViewModel& clip(qint64 rowId);
    // The row's button was clicked.
    void play(const RSubtitle& row);
    // Where the progress indicators have turned to, in twelfths of a turn.
    int spinStep() const { return m_spinStep; }

signals:
    // The row's cell shows something else: its clip's state changed, or its
    // indicator turned.
    void cellChanged(qint64 rowId);

private:
    void spin();

    SearchPort& m_port;
    QHash<qint64, PlayClipViewModel*> m_clips;
    QTimer m_spinTimer;
    int m_spinStep = 0;
};
