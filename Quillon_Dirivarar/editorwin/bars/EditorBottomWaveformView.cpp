// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/EditorBottomWaveformView.h"

#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/BarStyle.h"
#include "player/MPlayerViewModel.h"
#include "texts/Texts.h"
#include "waveform/EditorWaveform.h"
#include "waveform/views/WaveformEnergyView.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStackedLayout>

namespace {
// Keeps a waveform view and four overlays in step with an EditorWaveform. The constructor builds
// the overlays once and leaves the view out; refresh creates or removes the view and decides which
// overlays are visible. Being shown asks the waveform to load, and each change it reports leads
// back to refresh, which reads the whole state again instead of tracking what changed.
QProgressBar* spinner(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(48, 8);
    return bar;
}
} // namespace

EditorBottomWaveformView::EditorBottomWaveformView(TaskEditorViewModel& editor, EditorWaveform& waveform,
                                                   MPlayerViewModel* player, int waveformHeight, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_player(player), m_waveform(waveform), m_waveformHeight(waveformHeight) {
    setObjectName(QStringLiteral("EditorBottomWaveformView"));
    // With the default height of 250 the panel may grow to 250 + 38 + 39 = 327 pixels.
    setMaximumHeight(m_waveformHeight + 38 + 39);
    setMinimumHeight(60);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* stack = new QStackedLayout(this);
    // StackAll keeps all pages visible at once, so overlays can lie over the waveform and refresh
    // can switch each one by itself; the default mode would show just the current page.
    stack->setStackingMode(QStackedLayout::StackAll);
    m_generating = overlay(Texts::textGeneratingWaveform(), m_generatingDetail, false);
    m_aligning = overlay(Texts::textSubtitlesAreBeingBatchAlignedPleaseWait(), m_alignCount, true);
    m_sceneCut = overlay(Texts::textAnalyzingKeyframesForSceneBoundaries(), m_sceneCutDetail, true);
    m_failed = new QWidget(this);
    auto* failedRow = new QHBoxLayout(m_failed);
    failedRow->addStretch();
    m_failedText = new QLabel(Texts::textLoadWavefromDataFail(), m_failed);
    m_failedText->setObjectName(QStringLiteral("waveformFailedText"));
    failedRow->addWidget(m_failedText);
    failedRow->addStretch();
    for (QWidget* w : {m_generating, m_aligning, m_sceneCut, m_failed})
        stack->addWidget(w);
    m_stack = stack;

    connect(&m_waveform, &EditorWaveform::changed, this, &EditorBottomWaveformView::refresh);
    // The waveform may have been loaded before this panel existed, so its state is read once here.
    // The overlays must be built by now, because refresh uses them without a check.
    refresh();
}

// Returns the box and hands its detail label back through the reference, so refresh can change the
// text later. The box owns the label.
QWidget* EditorBottomWaveformView::overlay(const QString& title, QLabel*& detail, bool monospacedDetail) {
    auto* box = new QWidget(this);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    QColor background = palette.color(QPalette::Window);
    // Partly see-through, so the waveform stays visible behind the overlay during a reload. The
    // colour is painted because autoFillBackground is on.
    background.setAlphaF(0.7f);
    palette.setColor(QPalette::Window, background);
    box->setPalette(palette);
    auto* row = new QHBoxLayout(box);
    row->addStretch();
    row->addWidget(spinner(box));
    row->addWidget(new QLabel(title, box));
    detail = new QLabel(box);
    if (monospacedDetail) {
        // Fixed-width digits keep the row from shifting sideways as the count changes.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(12);
        detail->setFont(font);
    }
    row->addWidget(detail);
    row->addStretch();
    return box;
}

bool EditorBottomWaveformView::isPlaced(const RProject& project, const RTask& task, EditorLayout layout) {
    return project.showWaveform && task.fileKind == TaskFileKind::file && layout != EditorLayout::vstack;
}

// Refreshing counts as loaded, which keeps the view through a reload. The player is held by a
// QPointer, so a destroyed player also makes this false.
bool EditorBottomWaveformView::showsWaveform() const {
    const auto state = m_waveform.loadState();
    return (state == WaveformLoadState::success || state == WaveformLoadState::refreshing) && m_player;
}

void EditorBottomWaveformView::refresh() {
    const auto state = m_waveform.loadState();
    // One view from a successful load until the data fails or goes: a reload keeps it.
    if (showsWaveform() && !m_view) {
        m_view = new WaveformEnergyView(m_editor, m_waveform, m_player, m_waveformHeight, this);
        // Index 0 and lower() put the view beneath the overlays, which were added earlier and
        // would otherwise be covered.
        m_stack->insertWidget(0, m_view);
        m_view->show();
        m_view->lower();
    } else if (!showsWaveform() && m_view) {
        // Deleting takes the view out of the layout and clears the QPointer, so a later success
        // builds a new one.
        delete m_view.data();
    }
    const auto& extra = m_waveform.extraState();
    m_generating->setVisible(state == WaveformLoadState::loading || state == WaveformLoadState::refreshing);
    m_generatingDetail->setText(extra.value_or(QString()));
    // A missing value hides the label.
    m_generatingDetail->setVisible(extra.has_value());
    m_aligning->setVisible(m_waveform.isAligning());
    m_alignCount->setText(m_waveform.alignCountText());
    m_sceneCut->setVisible(m_waveform.sceneCutState() == SceneCutLoadState::loading);
    const auto& sceneProgress = m_waveform.sceneCutProgress();
    m_sceneCutDetail->setText(sceneProgress.value_or(QString()));
    m_sceneCutDetail->setVisible(sceneProgress.has_value());
    m_failed->setVisible(state == WaveformLoadState::fail);
    // What the person can do about it: the media has no sound, or the reason of the failure.
    const QString& reason = m_waveform.failureReason();
    // Missing sound wins over a stored reason; otherwise a reason goes on a second line below the
    // general text.
    m_failedText->setText(m_waveform.isWithoutSound() ? Texts::textThisMediaHasNoSoundSoThereIsNoWaveform()
                          : reason.isEmpty()          ? Texts::textLoadWavefromDataFail()
                                                      : Texts::textLoadWavefromDataFail() + u'\n' + reason);
    update();
}

void EditorBottomWaveformView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events also arrive after each hide, so the once-only rule rests with loadOnce, not with
    // this panel.
    m_waveform.loadOnce();
}

void EditorBottomWaveformView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor border = BarStyle::schemeColor(QStringLiteral("#aaaaaa"), QStringLiteral("#000000"));
    border.setAlphaF(0.3f);
    painter.setPen(QPen(border, 1));
    // At y = 0.5 the one-pixel pen covers exactly the top pixel row.
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}
