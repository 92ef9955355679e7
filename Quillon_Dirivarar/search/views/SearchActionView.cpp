// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/views/SearchActionView.h"

#include "search/SearchPort.h"

namespace SearchActionView {

// Decides what a hit row's action cell shows and starts its audio clip. The free functions turn a
// row and its clip state into a content and a symbol, while SearchActionCells keeps one clip model
// per row id and feeds them its state. A state change emits cellChanged, and a clip that begins to
// play also starts the one shared timer, which turns the indicators until no clip plays.
Content content(const RSubtitle& row, PlayClipState state) {
    if (row.projectFileKind == ProjectFileKind::stream)
        return Content::nothing;
    switch (state) {
    case PlayClipState::playing:
        return Content::progress;
    case PlayClipState::error:
        return Content::warningButton;
    default:
        return Content::playButton;
    }
}

QString symbol(Content content) {
    switch (content) {
    case Content::playButton:
        return QStringLiteral("play");
    case Content::warningButton:
        return QStringLiteral("exclamationmark.triangle");
    default:
        return {};
    }
}

bool play(SearchPort& port, const RSubtitle& row, PlayClipViewModel& clip) {
    if (!clip.canStart())
        return false;
    port.playCueAudioClip(row, clip);
    return true;
}

} // namespace SearchActionView

SearchActionCells::SearchActionCells(SearchPort& port, QObject* parent) : QObject(parent), m_port(port) {
    m_spinTimer.setInterval(kSpinIntervalMs);
    connect(&m_spinTimer, &QTimer::timeout, this, &SearchActionCells::spin);
}

PlayClipState SearchActionCells::state(qint64 rowId) const {
    // An unknown row yields null here, so asking for a state never makes a model.
    const PlayClipViewModel* clip = m_clips.value(rowId);
    return clip ? clip->state() : PlayClipState::inited;
}

SearchActionView::Content SearchActionCells::content(const RSubtitle& row) const {
    return SearchActionView::content(row, state(row.id));
}

PlayClipViewModel& SearchActionCells::clip(qint64 rowId) {
    if (PlayClipViewModel* clip = m_clips.value(rowId))
        return *clip;
    auto* clip = new PlayClipViewModel(PlayClipPlace::searchResult, this);
    m_clips.insert(rowId, clip);
    connect(clip, &PlayClipViewModel::stateChanged, this, [this, rowId](PlayClipState state) {
        if (state == PlayClipState::playing && !m_spinTimer.isActive())
            m_spinTimer.start();
        emit cellChanged(rowId);
    });
    return *clip;
}

void SearchActionCells::play(const RSubtitle& row) {
    // Tested before clip(), so a row without a button gets no model.
    if (SearchActionView::content(row, state(row.id)) == SearchActionView::Content::nothing)
        return;
    SearchActionView::play(m_port, row, clip(row.id));
}

void SearchActionCells::spin() {
    // Runs from 0 to 11 and wraps: (11 + 1) % 12 is 0.
    m_spinStep = (m_spinStep + 1) % 12;
    bool playing = false;
    for (auto it = m_clips.cbegin(); it != m_clips.cend(); ++it)
        if (it.value()->state() == PlayClipState::playing) {
            playing = true;
            emit cellChanged(it.key());
        }
    // The first tick that finds no clip playing stops the timer; the next change to playing starts
    // it again.
    if (!playing)
        m_spinTimer.stop();
}
