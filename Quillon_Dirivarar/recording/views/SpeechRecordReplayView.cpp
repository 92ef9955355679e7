// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/SpeechRecordReplayView.h"

#include "editor/TaskEditorViewModel.h"
#include "recording/RecordFileListVM.h"
#include "recording/RecordViewModel.h"
#include "recording/SpeechRecordReplayHandler.h"
#include "shared/MIcons.h"
#include "velkkit/NumberText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace {

// Builds the replay bar and keeps it in step with the file list's replay handler. State flows in
// through sync(), which redraws from the handler whenever the list reports a change. Input flows
// out through the slider: a drag sets the handler's progress and played time, and sliderReleased()
// makes the player jump and selects the editor row. m_isTracking separates the two directions, so
// a redraw during a drag does not pull the slider from under the hand.
QString clockOf(double seconds) {
    // NaN, infinite and negative times show as 0, since a double that is not finite has no defined
    // conversion to an integer. The fraction is cut, not rounded: 61.9 gives 61.
    return Int::clockText(std::isfinite(seconds) && seconds > 0 ? qint64(std::trunc(seconds)) : 0);
}

QLabel* smallMonospaced(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    label->setFont(font);
    return label;
}

} // namespace

SpeechRecordReplayView::SpeechRecordReplayView(RecordFileListVM& files, QWidget* parent)
    : QWidget(parent), m_files(files) {
    setObjectName(QStringLiteral("SpeechRecordReplayView"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    m_play = new QToolButton(this);
    m_play->setObjectName(QStringLiteral("replayPlay"));
    m_play->setAutoRaise(true);
    m_play->setIconSize(QSize(9, 9));
    m_played = smallMonospaced(this);
    m_slider = new QSlider(Qt::Horizontal, this);
    // With 10 steps per percent the range is 0 to 1000, so a value of 425 stands for 42.5 percent.
    m_slider->setRange(0, 100 * kStepsPerPercent);
    m_length = smallMonospaced(this);
    row->addWidget(m_play);
    row->addWidget(m_played);
    row->addWidget(m_slider, 1);
    row->addWidget(m_length);

    SpeechRecordReplayHandler& handler = m_files.replayHandler();
    connect(m_play, &QToolButton::clicked, this, [&handler] { handler.togglePlay(); });
    connect(m_slider, &QSlider::sliderPressed, this, [this] { m_isTracking = true; });
    connect(m_slider, &QSlider::valueChanged, this, [this, &handler](int value) {
        if (!m_isTracking)
            return;
        handler.manProgress = double(value) / kStepsPerPercent;
        handler.replayProgress = handler.manProgress;
        handler.syncPlayedSeconds();
    });
    connect(m_slider, &QSlider::sliderReleased, this, &SpeechRecordReplayView::sliderReleased);
    connect(&m_files, &RecordFileListVM::changed, this, &SpeechRecordReplayView::sync);
    sync();
}

void SpeechRecordReplayView::sliderReleased() {
    // Cleared before the sync() below, which leaves the slider alone while it is set.
    m_isTracking = false;
    SpeechRecordReplayHandler& handler = m_files.replayHandler();
    handler.manProgress = double(m_slider->value()) / kStepsPerPercent;
    handler.replayProgress = handler.manProgress;
    const std::optional<double> seconds = handler.jumpToManualProgress();
    const std::optional<RFile>& file = m_files.currentSelectSingleFile;
    // Without a time from the jump, a selected file or a linked editor, no row is selected.
    if (seconds && file && m_files.session().taskEditorViewModel)
        m_files.session().taskEditorViewModel->selectRowAtStreamFileTime(file->id, *seconds);
    sync();
}

void SpeechRecordReplayView::sync() {
    const std::optional<RFile>& file = m_files.currentSelectSingleFile;
    setVisible(file.has_value());
    if (!file)
        return;
    const SpeechRecordReplayHandler& handler = m_files.replayHandler();
    m_play->setIcon(
        MIcons::symbolIcon(handler.isPlaying() ? QStringLiteral("pause.fill") : QStringLiteral("play.fill")));
    m_played->setText(clockOf(handler.playedSeconds));
    m_length->setText(Int::clockText(file->audioLen / 1000));
    if (!m_isTracking) {
        const QSignalBlocker block(m_slider);
        const double progress = std::isfinite(handler.replayProgress) ? handler.replayProgress : 0;
        // Clamped before scaling, so the value stays in the slider's range: 42.56 becomes 425.6
        // and rounds to 426.
        m_slider->setValue(int(std::lround(std::clamp(progress, 0.0, 100.0) * kStepsPerPercent)));
    }
}
