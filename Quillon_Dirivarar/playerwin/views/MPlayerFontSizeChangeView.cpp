// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/MPlayerFontSizeChangeView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "playerwin/views/LongPressStepper.h"
#include "playerwin/views/StepperRow.h"
#include "settings/SettingsKeys_Export.h"
#include "velkkit/KeyNames.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Steps the stored subtitle size while a button is held. The stepper's first callback stores the
// size that nextSize() returns, and its second passes the stored size to the editor. The row is
// redrawn by the settings binding through showValue(), which uses the same bounds as the step.
// Release and hiding both stop the stepper.
MPlayerFontSizeChangeView::MPlayerFontSizeChangeView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(&editor) {
    setObjectName(QStringLiteral("fontSizeControl"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_row = new StepperRow(this);
    column->addWidget(m_row);
    setToolTip(keyNamesInLanguage(QStringLiteral("Ctrl+Shift+(+/-)")));
    m_stepper = new LongPressStepper(
        [this](int direction) {
            const qint64 current = SettingsStore::read(SettingsKey::embed_st_font_size);
            // Without an editor the width counts as 0, which selects the upper bound of 100.
            const double width = m_editor ? m_editor->project().videoWidth : 0;
            const qint64 next = nextSize(current, direction * kStep, width);
            // At 10, minus computes 8, is held at 10 and returns false, so no write takes place.
            if (next == current)
                return false;
            SettingsStore::write(SettingsKey::embed_st_font_size, next);
            return true;
        },
        [this] {
            if (m_editor)
                m_editor->setPreviewFontSize(SettingsStore::read(SettingsKey::embed_st_font_size));
        },
        this);
    connect(m_row->minusButton(), &QToolButton::pressed, this, [this] { m_stepper->press(-1); });
    connect(m_row->plusButton(), &QToolButton::pressed, this, [this] { m_stepper->press(1); });
    connect(m_row->minusButton(), &QToolButton::released, m_stepper, &LongPressStepper::stopAll);
    connect(m_row->plusButton(), &QToolButton::released, m_stepper, &LongPressStepper::stopAll);
    SettingsViewBinding(SettingsKey::embed_st_font_size).onChange(this, [this] { showValue(); });
    showValue();
}

qint64 MPlayerFontSizeChangeView::nextSize(qint64 current, qint64 delta, double videoWidth) {
    if (delta < 0) {
        const qint64 next = current + delta;
        // From 11, minus 2 gives 9 and becomes 10; from 12 it gives 10 and passes unchanged.
        return next <= kLowest - 1 ? kLowest : next;
    }
    const qint64 top = highest(videoWidth);
    // A size of 150 set for wide video stays 150 here when the bound is 100; std::min alone would
    // cut it to 100. From 99, plus 2 stops at 100.
    if (current >= top)
        return current;
    return std::min(current + delta, top);
}

void MPlayerFontSizeChangeView::showValue() {
    const qint64 size = SettingsStore::read(SettingsKey::embed_st_font_size);
    const double width = m_editor ? m_editor->project().videoWidth : 0;
    m_row->setValueText(QString::number(size));
    m_row->setDimmed(m_row->minusButton(), size <= kLowest);
    m_row->setDimmed(m_row->plusButton(), size >= highest(width));
}

void MPlayerFontSizeChangeView::hideEvent(QHideEvent* event) {
    // The release may not arrive once the control is hidden, so the repeat is stopped before the
    // base class handles the event.
    m_stepper->stopAll();
    QWidget::hideEvent(event);
}
